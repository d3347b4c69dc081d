// Step 3 of the elimination guide: the pupil keys in the unknown found first.
#include "guide/Guide1.h"

#include "guide/GuideFields.h"

bool Guide1::Ans1EditField_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField"), key, "PushButton4");
}
bool Guide1::Ans1EditField2_KeyDown(const QString& key) {
    return guide::entryKeyDown(*this, field("Ans1EditField2"), key, "PushButton9");
}
void Guide1::Ans1EditField_TextChange() { guide::entryTextChange(field("Ans1EditField")); }
void Guide1::Ans1EditField2_TextChange() { guide::entryTextChange(field("Ans1EditField2")); }
