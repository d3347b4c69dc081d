#pragma once
// The pupils' manual, Manual.html, which the build puts beside the pictures.
// The about window links to it and the program help names it.
#include <QString>

namespace manual {

QString file();

}  // namespace manual
