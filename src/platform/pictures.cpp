#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace platform {

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

int& reads() {
    static int count = 0;
    return count;
}

}  // namespace

QString resourcesFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.filePath(QStringLiteral("Resources"));
}

void setResourcesFolder(const QString& folder) { folderOverride() = folder; }

QPixmap loadPicture(const QString& fileName) {
    const QDir folder(resourcesFolder());
    if (!folder.exists()) return {};
    ++reads();
    // The names carry no reliable extension ("Star.pict", "Cup"): let the
    // reader tell the format from the content.
    QImageReader reader(folder.filePath(fileName));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

int pictureReads() { return reads(); }

}  // namespace platform
