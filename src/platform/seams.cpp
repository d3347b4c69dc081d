/*
 * Each platform service first looks in one process-wide Seams record for a test replacement and
 * uses the real one only when none is set. Beeps and opened addresses are also noted there, so a
 * test can count or read them back.
 */
#include "platform/seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>
#include <deque>

namespace platform {

namespace {

struct Seams {
    std::deque<double> scripted;
    std::function<double()> random;
    std::function<qint64()> ticks;
    std::function<QDate()> today;
    std::function<QStringList()> fonts;
    std::function<void(const QString&)> opener;
    int beeps = 0;
    QString lastAddress;
};

Seams& seams() {
    static Seams s;
    return s;
}

}  // namespace

// Scripted numbers come first, one per call in order; when they run out, the random source takes
// over, and the Qt generator is used only when no source is set.
double Rnd() {
    Seams& s = seams();
    if (!s.scripted.empty()) {
        const double next = s.scripted.front();
        s.scripted.pop_front();
        return next;
    }
    if (s.random) return s.random();
    return QRandomGenerator::global()->generateDouble();
}

void scriptRandom(std::vector<double> numbers) {
    seams().scripted.assign(numbers.begin(), numbers.end());
}

void setRandomSource(std::function<double()> source) { seams().random = std::move(source); }

std::size_t scriptedRandomLeft() { return seams().scripted.size(); }

qint64 Ticks() {
    if (seams().ticks) return seams().ticks();
    // Ticks count on the monotonic clock, from the machine's start, so that
    // setting the date or time never turns the clock back.
    QElapsedTimer clock;
    clock.start();
    // The time is counted in sixtieths of a second; for example, 1500 milliseconds gives 1500 × 60
    // / 1000 = 90 ticks.
    return clock.msecsSinceReference() * 60 / 1000;
}

void setTicks(std::function<qint64()> source) { seams().ticks = std::move(source); }

QDate Today() { return seams().today ? seams().today() : QDate::currentDate(); }

QString ShortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

void setToday(std::function<QDate()> source) { seams().today = std::move(source); }

void Beep() {
    // The beep is counted even when no QApplication exists, but the sound plays only when a
    // QApplication does exist.
    ++seams().beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

int beepCount() { return seams().beeps; }

QStringList InstalledFonts() {
    if (seams().fonts) return seams().fonts();
    return QFontDatabase::families();
}

void setInstalledFonts(std::function<QStringList()> source) { seams().fonts = std::move(source); }

void OpenWebAddress(const QString& address) {
    // The address is kept before the opener runs, whether a test opener or the desktop's, so
    // lastWebAddress() reports every request.
    seams().lastAddress = address;
    if (seams().opener) {
        seams().opener(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

void setWebOpener(std::function<void(const QString&)> opener) { seams().opener = std::move(opener); }

QString lastWebAddress() { return seams().lastAddress; }

}  // namespace platform
