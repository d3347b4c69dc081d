#pragma once
// The number entry fields of both guides as the pupil types into them: the
// key filter and the clean-up of rules/EntryRules.h bound to a text field.
namespace platform {
class Window;
class TextField;
}  // namespace platform

class QString;

namespace guide {

// The key filter of a guide's number field. A field a step has shown red
// turns grey at any key. Return pushes the step's button `button` of the
// same window, but not from a read-only field unless `evenReadOnly` (the
// field of the moved term, which its step hides instead). True refuses the key.
bool entryKeyDown(platform::Window& guide, platform::TextField& field, const QString& key, const char* button,
                  bool evenReadOnly = false);

// The clean-up after a change of the field's text: a second leading sign
// replaces the first; in the fields that can show the placeholder "?"
// (`placeholder`), a typed character replaces it.
void entryTextChange(platform::TextField& field, bool placeholder = false);

}  // namespace guide
