#pragma once
// The program as a pupil finds it: launched through the real start-up, and
// the practice window put into the states the menus and quit dialogs react
// to, set up through its controls as the practice window leaves them.
#include <QString>

class Window1;

namespace testing {

// A fresh launch (freshStart with the separator given), then the start-up
// without the event loop. Returns the practice window, shown and active.
Window1& startProgram(const QString& separator = QStringLiteral("."));

// Every window discarded and the start-up undone, at the end of a test run
// that started the program.
void endProgram();

enum class Practice {
    BeforeFirstSum,   // Teach Me showing, no sum yet
    AwaitingAnswers,  // sum 1 set, its OK button shown
    Marked,           // sum 1 marked: Print, Continue and Quit shown
    ReportPrinted,    // after a printed report: Continue hidden, Print disabled
    KeyingIn,         // Sums by User: the pupil is keying in sum 1
};

void putPracticeInto(Practice state);

}  // namespace testing
