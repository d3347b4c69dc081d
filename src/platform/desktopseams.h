#pragma once
// The program's contact with the desktop: the beep, the list of installed
// fonts and the browser. Each goes through here so that a test can script it.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The system's alert sound. Every beep is counted so tests can see it.
void Beep();
int beepCount();

// The names of the installed fonts, in the system's order.
QStringList InstalledFonts();
void setInstalledFonts(std::function<QStringList()> source);  // nullptr: the real list

// Opens an address in the browser; nothing is reported when that fails.
void OpenWebAddress(const QString& address);
void setWebOpener(std::function<void(const QString&)> opener);  // nullptr: the desktop's
QString lastWebAddress();

}  // namespace platform
