/*
 * Measures the contrast of painted text by grabbing a widget's pixels twice: once with its text
 * and once with the text taken away. onWindow hides the whole text widget and grabs the window
 * area beneath it. inControl empties the control's own text, then restores it. compare treats the
 * pixels that differ as ink. It keeps the ink colour that contrasts most with its own background
 * pixel, then searches the ink's bounding box for the background colour that contrasts least with
 * that ink.
 */
#include "support/painted.h"

#include "platform/contrast.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

namespace painted {

namespace {

// Converting to RGB32 lets compare read both grabs with pixel() in one format.
QImage picture(QWidget& widget, const QRect& area) {
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a painted pixel is of the hue looked for: within 20 degrees of it
// and coloured enough to tell (anti-aliased edges fade towards the ground).
bool ofHue(const QColor& pixel, const QColor& hue) {
    // An invalid hue means no filter, so every changed pixel counts.
    if (!hue.isValid()) return true;
    // Pixels below 0.4 saturation never match a hue, and neither do grey ones, for which Qt
    // reports a hue of -1.
    if (pixel.hsvSaturationF() < 0.4 || pixel.hsvHue() < 0) return false;
    // Hue distance wraps round the circle. For example, 350 and 10 are 340 apart directly but 20
    // the short way, so they match.
    const int apart = std::abs(pixel.hsvHue() - hue.hsvHue());
    return std::min(apart, 360 - apart) <= 20;
}

Text compare(const QImage& with, const QImage& without, const QColor& hue = QColor()) {
    Text found;
    QRect inked;
    double best = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            // Only pixels the text changed count as ink. Unchanged pixels are background the text
            // did not touch.
            if (with.pixel(x, y) == without.pixel(x, y) || !ofHue(QColor(with.pixel(x, y)), hue)) continue;
            inked |= QRect(x, y, 1, 1);
            const double ratio = platform::contrastRatio(QColor(with.pixel(x, y)), QColor(without.pixel(x, y)));
            // Keeping the changed pixel with the highest contrast against what lay beneath it
            // passes over the faint anti-aliased edges.
            if (ratio > best) best = ratio, found.ink = QColor(with.pixel(x, y));
        }
    // With no changed pixel, or none of the hue, both colours stay invalid.
    if (!found.ink.isValid()) return found;
    double worst = 22;
    // The search covers the whole bounding box of the ink, unchanged pixels included, so the
    // ground between strokes counts as well.
    for (int y = inked.top(); y <= inked.bottom(); ++y)
        for (int x = inked.left(); x <= inked.right(); ++x) {
            const QColor behind(without.pixel(x, y));
            const double ratio = platform::contrastRatio(found.ink, behind);
            if (ratio < worst) worst = ratio, found.behind = behind;
        }
    return found;
}

}  // namespace

double Text::ratio() const { return platform::contrastRatio(ink, behind); }

QString Text::describe() const {
    return QStringLiteral("%1 on %2: %3 : 1").arg(ink.name(), behind.name()).arg(ratio(), 0, 'f', 2);
}

Text onWindow(QWidget& text, const QColor& hue) {
    QWidget& window = *text.window();
    // The text's own rectangle is expressed in window coordinates, so both grabs cover the same
    // pixels.
    const QRect area(text.mapTo(&window, QPoint(0, 0)), text.size());
    const QImage with = picture(window, area);
    // Hiding the widget lets the window paint what lies behind it. show() puts it back before the
    // comparison.
    text.hide();
    const QImage without = picture(window, area);
    text.show();
    return compare(with, without, hue);
}

Text inControl(QWidget& control) {
    QImage with, without;
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        // Without its caret, which moves with the text.
        const QSignalBlocker quiet(field);
        // The read-only flag, text and caret position are saved so the field is left as it was
        // found; setting read-only is what keeps the caret out of both grabs.
        const bool readOnly = field->isReadOnly();
        const QString text = field->text();
        const int caret = field->cursorPosition();
        field->setReadOnly(true);
        with = picture(control, control.rect());
        field->setText(QString());
        without = picture(control, control.rect());
        field->setText(text);
        field->setCursorPosition(caret);
        field->setReadOnly(readOnly);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // Signals are blocked so that emptying and restoring a caption or item reaches none of the
        // program's handlers.
        const QSignalBlocker quiet(button);
        const QString caption = button->text();
        with = picture(control, control.rect());
        button->setText(QString());
        without = picture(control, control.rect());
        button->setText(caption);
    } else if (auto* popup = qobject_cast<QComboBox*>(&control)) {
        const QSignalBlocker quiet(popup);
        const int row = popup->currentIndex();
        const QString label = popup->itemText(row);
        with = picture(control, control.rect());
        popup->setItemText(row, QString());
        without = picture(control, control.rect());
        popup->setItemText(row, label);
    } else {
        // Any other widget type aborts the run, since there is no text of its own to remove.
        qFatal("%s paints no text of its own", control.metaObject()->className());
    }
    return compare(with, without);
}

}  // namespace painted
