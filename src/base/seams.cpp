/*
 * Rnd, Ticks and Today each call the function a test installed in the one shared Seams and
 * otherwise use Qt's real source. Scripted random numbers come before any installed random source.
 */
#include "base/seams.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <deque>

namespace platform {

namespace {

struct Seams {
    std::deque<double> scripted;
    std::function<double()> random;
    std::function<qint64()> ticks;
    std::function<QDate()> today;
};

Seams& seams() {
    static Seams s;
    return s;
}

}  // namespace

double Rnd() {
    Seams& s = seams();
    // Scripted numbers are used first, from the front: after scriptRandom({0.1, 0.7}) the next two
    // calls give 0.1, then 0.7.
    if (!s.scripted.empty()) {
        const double next = s.scripted.front();
        s.scripted.pop_front();
        return next;
    }
    if (s.random) return s.random();
    return QRandomGenerator::global()->generateDouble();
}

// Replaces whatever scripted numbers are left instead of appending to them.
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
    // Milliseconds become ticks by multiplying before dividing, so 1010 ms gives 60600 / 1000 = 60
    // ticks.
    return clock.msecsSinceReference() * 60 / 1000;
}

void setTicks(std::function<qint64()> source) { seams().ticks = std::move(source); }

QDate Today() { return seams().today ? seams().today() : QDate::currentDate(); }

QString ShortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

void setToday(std::function<QDate()> source) { seams().today = std::move(source); }

}  // namespace platform
