#include "presentation/Manual.h"

#include "platform/pictures.h"

#include <QDir>

namespace manual {

QString file() { return QDir(platform::resourcesFolder()).filePath(QStringLiteral("README.md")); }

}  // namespace manual
