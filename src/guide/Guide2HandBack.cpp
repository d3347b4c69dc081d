// "Exit Guide" / "Done": a finished guide hands its answers back to the
// practice window, which marks the sum with guide credit; the guide closes
// in every case.
#include "guide/Guide2.h"

#include "guide/HandBack.h"

void Guide2::PushButton1_Action() {
    if (guide::isFinished(*this)) {
        // The first unknown as the pupil gave it: the constant shown when no
        // entry was asked for, else the two-decimal retry when it was asked for.
        const QString typed = field("Ans1EditField").Text();
        const QString retry = field("Ans1EditField2").Text();
        const QString firstTyped = typed.isEmpty() ? label("EqcText").Text() : retry.isEmpty() ? typed : retry;
        guide::handBackFinished(*this, work_, sum_, firstTyped);
    }
    Close();
}
