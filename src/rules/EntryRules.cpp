/*
 * Judges each key a guide's number field receives, tidies the field's text after a change, and
 * reads a finished entry as an exact decimal. entryKey runs before a key lands.
 * withoutDoubledSign, withoutPlaceholder and, for factor fields, factorTooLong with takenBack then
 * run on the changed text. entryText, isValueOf and numberText read the entry, and each asks
 * isNoAnswer first, so a text without a digit never reaches exact::fromText. All of them share
 * Module1::DecPt as the separator.
 */
#include "rules/EntryRules.h"

#include "base/keys.h"
#include "rules/KeyedInPair.h"
#include "state/Exact.h"
#include "state/Module1.h"

namespace guide {

namespace {

bool isSign(const QString& c) { return c == u"+" || c == u"-"; }

bool isDigit(const QString& key) { return key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9'; }

}  // namespace

KeyVerdict entryKey(const QString& key, const QString& text, int selStart, const QString& selText,
                    bool returnPushes) {
    const int code = platform::keyCode(key);
    if (platform::isEditingKey(code)) return KeyVerdict::Take;
    if (code == platform::Key::Return && returnPushes) return KeyVerdict::Push;

    const QString separator = Module1::DecPt;
    if (key == separator && text.contains(separator)) return KeyVerdict::Refuse;
    const bool allSelected = selText == text;
    if (isDigit(key) || key == separator) {
        // Nothing may stand in front of a sign.
        if (!isSign(text.mid(selStart, 1)) || allSelected) return KeyVerdict::Take;
        return KeyVerdict::Refuse;
    }
    if (!isSign(key)) return KeyVerdict::Refuse;
    if (isSign(text.left(1)) && selStart == 1) return KeyVerdict::Take;  // the clean-up drops the old sign
    if (isSign(selText)) return KeyVerdict::Take;
    // A sign typed at the very start of an unsigned number becomes its sign.
    if (selStart == 0 && !isSign(text.left(1))) return KeyVerdict::Take;
    if (allSelected) return KeyVerdict::Take;
    return KeyVerdict::Refuse;
}

std::optional<Tidied> withoutDoubledSign(const QString& text) {
    // "-+5" becomes "+5" with the caret at 1, just behind the sign that is kept.
    if (keyedin::hasDoubledSign(text)) return Tidied{text.mid(1), 1};
    return std::nullopt;
}

std::optional<Tidied> withoutPlaceholder(const QString& text) {
    // "?3" becomes "3" with the caret at 1; a longer text, or a two-character text without "?", is
    // left alone.
    if (text.size() != 2 || (text.at(0) != u'?' && text.at(1) != u'?')) return std::nullopt;
    QString rest = text;
    rest.remove(u'?');
    return Tidied{rest, int(rest.size())};
}

bool factorTooLong(const QString& text) {
    const auto length = text.size();
    // "12.5" keeps its 4 characters and "12.55" is one too many, while "-12.5" may have 5.
    return (exact::fromText(text) > 0 && length > 4) || length > 5;
}

Tidied takenBack(const QString& text, int caret) {
    if (caret <= 0) return {text, 0};
    return {text.left(caret - 1) + text.mid(caret), caret - 1};
}

bool isNoAnswer(const QString& entry) {
    for (const QChar c : entry)
        if (c >= u'0' && c <= u'9') return false;
    return true;
}

QString entryText(const QString& entry, int decimals) {
    if (isNoAnswer(entry)) return {};
    return exact::text(exact::rounded(exact::fromText(entry), decimals));
}

bool isValueOf(const QString& entry, const QString& expected) {
    if (isNoAnswer(entry) || isNoAnswer(expected)) return false;
    return exact::fromText(entry) == exact::fromText(expected);
}

QString numberText(const QString& text) {
    if (isNoAnswer(text)) return {};
    return exact::text(exact::fromText(text));
}

int decimalsOf(const QString& text) {
    const auto at = text.indexOf(Module1::DecPt);
    if (Module1::DecPt.isEmpty() || at < 0) return 0;
    // The second field of the text cut at the separator.
    const auto next = text.indexOf(Module1::DecPt, at + 1);
    // "1.25.3" has its first separator at 1 and the next at 4, which gives 2.
    return int((next < 0 ? text.size() : next) - at - 1);
}

}  // namespace guide
