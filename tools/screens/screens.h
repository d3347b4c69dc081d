#pragma once
// The named states the screens tool can render. Each state drives the program
// from a fresh start into the state and returns the window to draw.
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class Window1;
class Window2;
namespace platform {
class Window;
}

namespace screens {

struct State {
    QString name;
    std::function<QWidget*()> enter;
};

// Every state of every states file, in the order the files registered them.
const std::vector<State>& states();

// A states file adds its own states with one static Registrar, so a window
// folder's states can live in a file of their own:
//   static const screens::Registrar guideStates({{"guide1-opening", [] { ... }}});
struct Registrar {
    explicit Registrar(std::vector<State> more);
};

// Roads into the two windows that many states start from.
// An Average sum set for "Ada Lovelace" of class 3B, waiting for its answers.
Window1& practiceWithSum();
// "Sums by User" chosen and Practise Now pressed: the entry rows are open.
Window1& keyedInEntry();
// The two-player window as "2 Players" opens it (Challenging, Player 1 "Ada
// Lovelace" of class 3B), Player 2 typing the name "Charles".
Window2& twoPlayersAtEntry();
// Types over each named field as the pupil would: its text selected, then
// the new one key by key.
void typeOver(platform::Window& w, const std::vector<std::pair<const char*, const char*>>& entries);

// Back to the state of a fresh launch: every window closed, Module1 reset,
// the outside world scripted.
void reset();

}  // namespace screens
