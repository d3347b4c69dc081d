/*
 * Draws a StaticText control. applyDesign loads font, text, colour, alignment and wrapping, and
 * the setters repaint. paintEvent draws the lines from shownLines. shownLines has wrapLines split
 * the text into paragraphs and, when multiline, wrap them with wrapWords by the font's advances.
 * It then keeps only as many lines as the height fits. Mouse presses and releases are passed to
 * the Control's press and release.
 */
#include "platform/StaticText.h"

#include "platform/wrap.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

StaticText::StaticText(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::NoFocus);
}

void StaticText::applyDesign(const ControlDesign& design) {
    Control::applyDesign(design);
    setFont(screenFont(design.fontName, design.fontSize, design.style));
    designedFont_ = design.fontName;
    text_ = design.text;
    // A design without a text colour draws in black.
    color_ = design.textColor.value_or(QColor(Qt::black));
    SetTextAlign(design.align);
    multiline_ = design.multiline;
}

void StaticText::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void StaticText::SetTextColor(const QColor& color) {
    color_ = color;
    update();
}

void StaticText::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    update();
}

void StaticText::SetTextAlign(Align align) {
    // Default is stored as Left, so paintEvent only has to test for Center and Right.
    align_ = align == Align::Default ? Align::Left : align;
    update();
}

QStringList wrapLines(const QString& text, const QFont& font, double width, bool wrap) {
    const QFontMetricsF metrics(font);
    QString plain = text;
    plain.replace(u'\t', u' ');
    // CRLF is replaced before lone CR, so "a\r\nb" gives one break ("a\nb") and not an empty line
    // between.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& paragraph : plain.split(u'\n')) {
        if (!wrap) lines << paragraph;
        else lines << wrapWords(paragraph, width, [&](const QString& t) { return metrics.horizontalAdvance(t); });
    }
    return lines;
}

QStringList StaticText::shownLines() const {
    QStringList lines = wrapLines(text_, font(), width(), multiline_);
    // Keeps at least one line, even in a box lower than a line. For example, a 20-pixel step in a
    // 50-pixel box keeps 2 lines.
    const int fit = std::max(1, height() / lineHeight(font(), designedFont_));
    while (lines.size() > fit) lines.removeLast();
    return lines;
}

void StaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    const QFontMetricsF metrics(font());
    const int step = lineHeight(font(), designedFont_);
    double baseline = QFontMetrics(font()).ascent();
    // One line in a box less than a line high is centred on the box, so that
    // a small text laid over a line of a larger one sits on that line's
    // baseline.
    if (!multiline_ && height() < step) baseline -= (step - height()) / 2.0;
    for (const QString& line : shownLines()) {
        double x = 0;
        if (align_ == Align::Center) x = (width() - metrics.horizontalAdvance(line)) / 2;
        if (align_ == Align::Right) x = width() - metrics.horizontalAdvance(line);
        painter.drawText(QPointF(x, baseline), line);
        baseline += step;
    }
}

void StaticText::mousePressEvent(QMouseEvent* event) {
    // A press that press() declines is ignored, so Qt passes it on to the parent widget.
    if (!press(int(event->position().x()), int(event->position().y()))) event->ignore();
}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    release(int(event->position().x()), int(event->position().y()));
}

}  // namespace platform
