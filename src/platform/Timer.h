#pragma once
// A timer control: mode 0 off, 1 once, 2 repeating, with a period in
// milliseconds; its Action runs on the main thread.
#include "platform/Control.h"

#include <QTimer>
#include <QWidget>

namespace platform {

class Timer : public QWidget, public Control {
    Q_OBJECT

public:
    explicit Timer(QWidget* parent);

    int Mode() const { return mode_; }
    void SetMode(int mode);
    int Period() const { return timer_.interval(); }
    void SetPeriod(int ms) { timer_.setInterval(ms); }

    // Runs the Action as a tick would.
    void fire();

    void applyDesign(const ControlDesign& design) override;

    std::function<void()> Action;

private:
    QTimer timer_;
    int mode_ = 0;
};

}  // namespace platform
