#pragma once
// A canvas: a backdrop picture and what the program draws on it (text in a
// font, size, weight and colour, at a baseline, with a wrap width). What is
// drawn stays until the canvas is cleared.
#include "platform/Control.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace platform {

class Canvas : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ Backdrop WRITE SetBackdrop)

public:
    explicit Canvas(QWidget* parent);

    QPixmap Backdrop() const { return backdrop_; }
    void SetBackdrop(const QPixmap& picture);

    void SetTextFont(const QString& name) { fontName_ = name; }
    void SetTextSize(int size) { fontSize_ = size; }
    void SetBold(bool bold) { bold_ = bold; }
    void SetForeColor(const QColor& color) { color_ = color; }
    // Draws a text with its baseline at y; a wrap width of 0 draws one line.
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0);
    void Clear();

    // Every text drawn since the last clear, in order, with where and how it
    // was drawn (for tests).
    struct Drawing {
        QString text;
        QPoint at;  // left end and baseline
        int wrapWidth = 0;
        QColor color;
        QFont font;
    };
    const QList<Drawing>& drawings() const { return drawings_; }
    // The texts alone.
    QStringList drawnTexts() const;
    // The font DrawString uses now.
    QFont textFont() const;

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void enterEvent(QEnterEvent*) override { enter(); }
    void leaveEvent(QEvent*) override { leave(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap backdrop_;
    QImage drawing_;
    QList<Drawing> drawings_;
    QString fontName_ = QStringLiteral("System");
    int fontSize_ = 12;
    bool bold_ = false;
    QColor color_ = Qt::black;
};

}  // namespace platform
