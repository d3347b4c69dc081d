// A header outside src/, as a generated one would be, that reaches for a
// widget.
#include <QtWidgets/QPushButton>
