/*
 * Builds the manual's path by joining Manual.html onto the platform resources folder.
 */
#include "presentation/Manual.h"

#include "platform/pictures.h"

#include <QDir>

namespace manual {

QString file() { return QDir(platform::resourcesFolder()).filePath(QStringLiteral("Manual.html")); }

}  // namespace manual
