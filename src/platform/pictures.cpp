#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    // The names carry no reliable extension ("Star.pict", "Cup"), so the
    // format is told by the content. Our own pictures are PNG and BMP, which
    // Qt reads itself: naming them spares the search through the image
    // plug-ins, the larger part of the start-up's time for pictures.
    const QString path = folder.filePath(fileName);
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    const char* format = head.startsWith("\x89PNG") ? "png" : head.startsWith("BM") ? "bmp" : nullptr;
    QImageReader reader(path, format);
    if (!format) reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

int pictureReads() { return reads(); }

}  // namespace platform
