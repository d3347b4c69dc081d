#pragma once
// Pictures are files of the program's resources folder: the folder
// "Resources" beside the folder that holds the executable.
#include <QPixmap>
#include <QString>

namespace platform {

QString resourcesFolder();
void setResourcesFolder(const QString& folder);  // empty: beside the executable

// Reads a picture by its exact file name from the resources folder; a null
// pixmap when the folder or the file is missing or not a picture. Counts the
// reads so tests can see a picture is read once.
QPixmap loadPicture(const QString& fileName);
int pictureReads();

}  // namespace platform
