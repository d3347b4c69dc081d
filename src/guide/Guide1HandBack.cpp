// "Exit Guide" / "Done": a finished guide hands its answers back to the
// practice window, which marks the sum with guide credit; the guide closes
// in every case.
#include "guide/Guide1.h"

#include "guide/HandBack.h"

void Guide1::PushButton1_Action() {
    if (guide::isFinished(*this)) {
        // The two-decimal retry when it was asked for.
        const QString retry = field("Ans1EditField2").Text();
        guide::handBackFinished(*this, work_, sum_, retry.isEmpty() ? field("Ans1EditField").Text() : retry);
    }
    Close();
}
