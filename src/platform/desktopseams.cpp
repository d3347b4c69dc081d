/*
 * Routes the program's desktop calls through one function-local static record of test hooks and
 * counters. A font source or web opener that has been set replaces the real Qt call. Beeps are
 * counted and the last address is kept whether or not a hook is set.
 */
#include "platform/desktopseams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QUrl>

namespace platform {

namespace {

struct DesktopSeams {
    std::function<QStringList()> fonts;
    std::function<void(const QString&)> opener;
    int beeps = 0;
    QString lastAddress;
};

DesktopSeams& desktop() {
    static DesktopSeams s;
    return s;
}

}  // namespace

void Beep() {
    ++desktop().beeps;
    // Only a widget application can sound the beep; under any other application object the count
    // still rises.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

int beepCount() { return desktop().beeps; }

QStringList InstalledFonts() {
    if (desktop().fonts) return desktop().fonts();
    return QFontDatabase::families();
}

void setInstalledFonts(std::function<QStringList()> source) { desktop().fonts = std::move(source); }

void OpenWebAddress(const QString& address) {
    desktop().lastAddress = address;
    if (desktop().opener) {
        desktop().opener(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

void setWebOpener(std::function<void(const QString&)> opener) { desktop().opener = std::move(opener); }

QString lastWebAddress() { return desktop().lastAddress; }

}  // namespace platform
