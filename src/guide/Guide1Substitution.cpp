// Steps 4 to 7 of the elimination guide: the moved term, the right-hand side
// and the second unknown are keyed in.
#include "guide/Guide1.h"

#include "guide/GuideFields.h"

bool Guide1::EditField3_KeyDown(const QString& key) {
    // Its step hides the field once its entry is right, so Return always pushes.
    return guide::entryKeyDown(*this, field("EditField3"), key, "PushButton6", true);
}
bool Guide1::EditField4_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditField4"), key, "PushButton7");
}
bool Guide1::EditField5_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("EditField5"), key, "PushButton8");
}
void Guide1::EditField3_TextChange() { guide::entryTextChange(field("EditField3")); }
void Guide1::EditField4_TextChange() { guide::entryTextChange(field("EditField4")); }
void Guide1::EditField5_TextChange() { guide::entryTextChange(field("EditField5")); }
