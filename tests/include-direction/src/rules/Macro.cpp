// Includes Qt's SVG renderer header through a macro, so the header appears only once the macro is
// expanded.
#define PICTURES <QtSvg/QSvgRenderer>
#include PICTURES
