#pragma once
// The program's contact with the world outside it that needs no desktop:
// random numbers, the tick counter and today's date. Each goes through here
// so that a test can script it. The beep, the installed fonts and the
// browser are the desktop's (platform/desktopseams.h).
#include <QDate>
#include <QString>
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

}  // namespace platform
