// Numbers and texts, no widget.
#include <QString>
