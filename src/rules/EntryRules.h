#pragma once
// The number entry fields of both guides, without widgets: what a field lets
// in, how it tidies its text, and how an entry is read for comparison.
// guide/GuideFields.h binds these rules to the fields of a guide window.
//
// An entry is judged by its exact value: it is right when it is exactly the
// decimal of the text the guide expects, so there is no tolerance, and no
// digit, however far behind the separator, is rounded away. Only the
// combined equation of the elimination guide reads its entries to six
// decimals first (elimination::combinedEntry).
#include <QString>
#include <optional>

namespace guide {

// --- key filter ------------------------------------------------------------------

enum class KeyVerdict {
    Take,    // the field applies the key
    Refuse,  // the key is dropped
    Push,    // Return: the step's button is pushed and the key dropped
};

// Only what builds a signed decimal number gets in: a sign only in front, at
// most one Module1::DecPt, nothing in front of a sign. `text`, `selStart`
// (0-based) and `selText` are the field's before the key; `returnPushes` is
// false in a read-only field, where Return pushes nothing.
KeyVerdict entryKey(const QString& key, const QString& text, int selStart, const QString& selText,
                    bool returnPushes);

// --- clean-up after a change ---------------------------------------------------------

struct Tidied {
    QString text;
    int caret = 0;
};

// Two signs in front (the doubled sign of every number field,
// keyedin::hasDoubledSign): the first goes, so a sign typed behind the
// leading sign takes its place; the caret stands behind it.
std::optional<Tidied> withoutDoubledSign(const QString& text);

// The placeholder "?" that marks an empty wrong entry goes once a character
// reaches the field beside it; the caret goes to the end.
std::optional<Tidied> withoutPlaceholder(const QString& text);

// The factor fields of the elimination guide: a positive factor keeps at most
// 4 characters, any other 5; the character just typed is taken back.
bool factorTooLong(const QString& text);
// The text without the character in front of the caret, and the caret one back.
Tidied takenBack(const QString& text, int caret);

// --- reading an entry -------------------------------------------------------------------

// An entry with no digit (empty, a lone sign or separator) is no answer: it
// is never read as 0.
bool isNoAnswer(const QString& entry);

// The entry's value written to at most `decimals` places, without trailing
// zeros or separator ("-#.########" and RemoveDot); empty for no answer, so
// that it equals no expected text.
QString entryText(const QString& entry, int decimals = 8);

// Whether an entry is exactly the value of a text the guide wrote (an
// expected answer, a working value): both read as exact decimals, so "2",
// "2.0", "2." and "02" are all 2, while 1.999999999 and 2.000000001 are not.
// No answer, and an expected text without a digit, are never a value.
bool isValueOf(const QString& entry, const QString& expected);

// A text read as a number and written back as the program writes numbers
// (1.10 gives 1.1, 2.00 gives 2); empty for no answer.
QString numberText(const QString& text);

// The number of characters after Module1::DecPt (0 without one).
int decimalsOf(const QString& text);

}  // namespace guide
