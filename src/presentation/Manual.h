#pragma once
// The manual: the README that the build puts beside the pictures. The about
// window links to it and the program help names it.
#include <QString>

namespace manual {

QString file();

}  // namespace manual
