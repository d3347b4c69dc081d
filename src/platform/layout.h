#pragma once
// Designed layouts as data. A window's layout is a WindowSpec and a list of
// ControlSpec rows, one row a control, in creation order; the one generic
// builder (Window::build) turns them into widgets. Rows are written fluently:
//
//   layout::StaticText("StaticText10", 82, 71, 126, 14)
//       .Text("Sums by Computer").Font("Chicago", 12).TextColor(255, 254, 38).Tab(0)
#include "platform/fonts.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class ControlKind {
    StaticText, PushButton, TextField, RadioButton, Rectangle, Line, Canvas, ImageWell, PopupMenu, TabPanel, Timer
};

enum class Align { Default, Left, Center, Right };

using PictureGetter = QPixmap (*)();

struct ControlSpec {
    ControlKind kind = ControlKind::StaticText;
    QString name;
    QRect geometry;
    QString text;
    QString fontName = QStringLiteral("System");
    int fontSize = 12;
    TextStyle style;
    std::optional<QColor> textColor;
    QColor fill = Qt::white;
    int borderWidth = 1;
    QColor borderColor = Qt::black;
    bool visible = true;
    bool enabled = true;
    Align align = Align::Default;
    bool multiline = false;
    std::optional<double> tab;
    bool isDefault = false;
    bool isCancel = false;
    int limitText = 0;
    bool readOnly = false;
    bool border = true;
    PictureGetter picture = nullptr;
    int timerMode = 2;  // 0 off, 1 once, 2 repeating
    int timerPeriod = 1000;
    QString helpTag;    // shown while the pointer rests on the control
    QString within;     // the control it is placed in (grouping only)
    QString panel;      // the tab panel it belongs to
    int panelTab = -1;  // and the tab (0-based) it shows on
    QStringList rows;   // popup menu rows, tab panel captions
    int listIndex = -1;

    ControlSpec& Text(const QString& value) { text = value; return *this; }
    ControlSpec& Font(const QString& name, int size) { fontName = name; fontSize = size; return *this; }
    ControlSpec& Size(int size) { fontSize = size; return *this; }
    ControlSpec& Bold() { style.bold = true; return *this; }
    ControlSpec& Italic() { style.italic = true; return *this; }
    ControlSpec& Underline() { style.underline = true; return *this; }
    ControlSpec& TextColor(int r, int g, int b) { textColor = QColor(r, g, b); return *this; }
    ControlSpec& TextColor(const QColor& color) { textColor = color; return *this; }
    ControlSpec& Fill(int r, int g, int b) { fill = QColor(r, g, b); return *this; }
    ControlSpec& Border(int width, int r, int g, int b) {
        borderWidth = width;
        borderColor = QColor(r, g, b);
        return *this;
    }
    ControlSpec& Hidden() { visible = false; return *this; }
    ControlSpec& Disabled() { enabled = false; return *this; }
    ControlSpec& LeftAligned() { align = Align::Left; return *this; }
    ControlSpec& Centered() { align = Align::Center; return *this; }
    ControlSpec& RightAligned() { align = Align::Right; return *this; }
    ControlSpec& MultiLine() { multiline = true; return *this; }
    ControlSpec& Tab(double index) { tab = index; return *this; }
    ControlSpec& Default() { isDefault = true; return *this; }
    ControlSpec& Cancel() { isCancel = true; return *this; }
    ControlSpec& LimitText(int count) { limitText = count; return *this; }
    ControlSpec& ReadOnly() { readOnly = true; return *this; }
    ControlSpec& NoBorder() { border = false; return *this; }
    ControlSpec& Picture(PictureGetter getter) { picture = getter; return *this; }
    ControlSpec& Mode(int mode, int periodMs) { timerMode = mode; timerPeriod = periodMs; return *this; }
    ControlSpec& HelpTag(const QString& tag) { helpTag = tag; return *this; }
    ControlSpec& Within(const QString& container) { within = container; return *this; }
    ControlSpec& OnTab(const QString& tabPanel, int tabIndex) { panel = tabPanel; panelTab = tabIndex; return *this; }
    ControlSpec& Rows(const QStringList& values) { rows = values; return *this; }
    ControlSpec& ListIndex(int index) { listIndex = index; return *this; }
};

// Window kinds by the designed Frame code: 0 an ordinary titled window with a
// close box; 1 a small fixed window without one; 6 the program help window.
struct WindowSpec {
    QString title;
    int width = 0;
    int height = 0;
    int frame = 0;
    int placement = 0;
    bool visible = true;
    bool closeBox = false;
    bool menuBar = false;  // shows the application's menu bar above the designed area
    std::optional<QColor> backColor;
    PictureGetter backdrop = nullptr;

    WindowSpec& Title(const QString& value) { title = value; return *this; }
    WindowSpec& Size(int w, int h) { width = w; height = h; return *this; }
    WindowSpec& Frame(int code) { frame = code; return *this; }
    WindowSpec& Placement(int code) { placement = code; return *this; }
    WindowSpec& Hidden() { visible = false; return *this; }
    WindowSpec& CloseBox() { closeBox = true; return *this; }
    WindowSpec& MenuBar() { menuBar = true; return *this; }
    WindowSpec& BackColor(int r, int g, int b) { backColor = QColor(r, g, b); return *this; }
    WindowSpec& Backdrop(PictureGetter getter) { backdrop = getter; return *this; }
};

namespace layout {

inline ControlSpec row(ControlKind kind, const QString& name, int left, int top, int width, int height) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.geometry = QRect(left, top, width, height);
    return spec;
}

inline ControlSpec StaticText(const QString& n, int l, int t, int w, int h) { return row(ControlKind::StaticText, n, l, t, w, h); }
inline ControlSpec PushButton(const QString& n, int l, int t, int w, int h) { return row(ControlKind::PushButton, n, l, t, w, h); }
inline ControlSpec TextField(const QString& n, int l, int t, int w, int h) { return row(ControlKind::TextField, n, l, t, w, h); }
inline ControlSpec RadioButton(const QString& n, int l, int t, int w, int h) { return row(ControlKind::RadioButton, n, l, t, w, h); }
inline ControlSpec Rectangle(const QString& n, int l, int t, int w, int h) { return row(ControlKind::Rectangle, n, l, t, w, h); }
inline ControlSpec Line(const QString& n, int l, int t, int w, int h) { return row(ControlKind::Line, n, l, t, w, h); }
inline ControlSpec Canvas(const QString& n, int l, int t, int w, int h) { return row(ControlKind::Canvas, n, l, t, w, h); }
inline ControlSpec ImageWell(const QString& n, int l, int t, int w, int h) { return row(ControlKind::ImageWell, n, l, t, w, h); }
inline ControlSpec PopupMenu(const QString& n, int l, int t, int w, int h) { return row(ControlKind::PopupMenu, n, l, t, w, h); }
inline ControlSpec TabPanel(const QString& n, int l, int t, int w, int h) { return row(ControlKind::TabPanel, n, l, t, w, h); }
inline ControlSpec Timer(const QString& n) { return row(ControlKind::Timer, n, 0, 0, 0, 0); }

// The name of an element of a control array: "ImageWell1(3)".
inline QString element(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

}  // namespace layout

}  // namespace platform
