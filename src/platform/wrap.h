#pragma once
// Breaking a line of text into lines no wider than a width, at blanks, as the
// static texts, canvases and printed pages all do: a run of blanks at a break
// is not shown, blanks that open the text stay with it, and a word wider than
// the width is broken between characters.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

QStringList wrapWords(const QString& text, double width, const std::function<double(const QString&)>& measure);

}  // namespace platform
