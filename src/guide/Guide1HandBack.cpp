// "Exit Guide" / "Done": a finished guide hands its sum's answers back to
// the practice window, which marks the sum with guide credit; the guide
// closes in every case.
#include "guide/Guide1.h"

#include "guide/HandBack.h"

void Guide1::PushButton1_Action() {
    if (guide::isFinished(*this)) guide::handBack(sum_);
    Close();
}
