#pragma once
// The program's contact with the world outside it: random numbers, the tick
// counter, today's date, the beep, the list of installed fonts and the
// browser. Each goes through here so that a test can script it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

// A random number, uniform in [0, 1). Never seeded by the program.
double Rnd();
// Scripts the next random numbers; once they are used up, Rnd() falls back to
// the real source (or to `source` when one is given).
void scriptRandom(std::vector<double> numbers);
void setRandomSource(std::function<double()> source);  // nullptr: the real source
std::size_t scriptedRandomLeft();

// The tick counter: 60 ticks a second, counted from an arbitrary moment long
// before the program started (so it is never near 0).
qint64 Ticks();
void setTicks(std::function<qint64()> source);  // nullptr: the real counter

// Today's date, and as the system writes it in short form.
QDate Today();
QString ShortDate(const QDate& date);
void setToday(std::function<QDate()> source);  // nullptr: the real date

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
