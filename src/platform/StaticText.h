#pragma once
// A static text: plain text with line breaks (CR or LF), drawn top-aligned
// with no background, one line or wrapped at words inside its box; runs of
// blanks are kept, a tab is one blank wide, and only the whole lines that fit
// the box are shown (a single line in a box less than a line high is
// centred on the box).
#include "platform/Control.h"

#include <QColor>
#include <QWidget>

namespace platform {

class StaticText : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetTextColor)

public:
    explicit StaticText(QWidget* parent);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    QColor TextColor() const { return color_; }
    void SetTextColor(const QColor& color);
    void SetTextColor(int r, int g, int b) { SetTextColor(QColor(r, g, b)); }
    void SetBold(bool bold);
    Align TextAlign() const { return align_; }
    void SetTextAlign(Align align);

    void applyDesign(const ControlDesign& design) override;

    // The lines as the box shows them (for tests and for drawing).
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override { enter(); }
    void leaveEvent(QEvent*) override { leave(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text_;
    QColor color_ = Qt::black;
    QString designedFont_;
    Align align_ = Align::Left;
    bool multiline_ = false;
};

// Breaks a text into the lines a box of the given width shows: paragraphs at
// CR, LF or CRLF; within a paragraph at blanks when `wrap` is set (a word
// wider than the box is broken between characters).
QStringList wrapLines(const QString& text, const QFont& font, double width, bool wrap);

}  // namespace platform
