/*
 * A hidden control that takes no focus, wrapped round a QTimer: applyDesign sets the period and
 * mode, SetMode starts or stops the QTimer, and each timeout runs Action through fire.
 */
#include "platform/Timer.h"

namespace platform {

Timer::Timer(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Mode 1 switches itself off before Action runs, so it ticks once; any other nonzero mode
        // keeps running.
        if (mode_ == 1) SetMode(0);
        fire();
    });
}

void Timer::applyDesign(const ControlDesign& design) {
    ControlDesign hidden = design;
    hidden.visible = false;  // a timer is never seen
    Control::applyDesign(hidden);
    timer_.setInterval(design.timerPeriod);
    SetMode(design.timerMode);
}

void Timer::SetMode(int mode) {
    mode_ = mode;
    if (mode_ == 0) timer_.stop();
    else timer_.start();
}

void Timer::fire() {
    if (Action) Action();
}

}  // namespace platform
