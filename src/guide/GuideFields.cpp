#include "guide/GuideFields.h"

#include "platform/Window.h"
#include "presentation/TextColours.h"
#include "rules/EntryRules.h"

namespace guide {

bool entryKeyDown(platform::Window& guide, platform::TextField& field, const QString& key, const char* button,
                  bool evenReadOnly) {
    if (field.TextColor() == textcolours::guide::kWrongEntry) field.SetTextColor(textcolours::guide::kRetyped);
    const bool pushes = evenReadOnly || !field.ReadOnly();
    switch (entryKey(key, field.Text(), field.SelStart(), field.SelText(), pushes)) {
    case KeyVerdict::Take:
        return false;
    case KeyVerdict::Push:
        guide.button(QString::fromLatin1(button)).Push();
        return true;
    case KeyVerdict::Refuse:
        break;
    }
    return true;
}

// Each assignment raises the change again on a shorter text, which the second
// run leaves alone; the caret set afterwards is the one the pupil sees.
void entryTextChange(platform::TextField& field, bool placeholder) {
    if (const auto tidied = withoutDoubledSign(field.Text())) {
        field.SetText(tidied->text);
        field.SetSelStart(tidied->caret);
    }
    if (!placeholder) return;
    if (const auto tidied = withoutPlaceholder(field.Text())) {
        field.SetText(tidied->text);
        field.SetSelStart(tidied->caret);
    }
}

}  // namespace guide
