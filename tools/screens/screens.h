#pragma once
// The named states the screens tool can render. Each state drives the program
// from a fresh start into the state and returns the window to draw.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace screens {

struct State {
    QString name;
    std::function<QWidget*()> enter;
};

const std::vector<State>& states();

// Back to the state of a fresh launch: every window closed, Module1 reset,
// the outside world scripted.
void reset();

}  // namespace screens
