#pragma once
// Designed layouts as data. A window's layout is a WindowDesign and a list of
// ControlDesign rows, one row a control, in creation order; the one generic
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

struct ControlDesign {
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
    bool takesNumbers = false;  // a text field for a number: other scripts' digits and the keypad's separator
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

    ControlDesign& Text(const QString& value) { text = value; return *this; }
    ControlDesign& Font(const QString& name, int size) { fontName = name; fontSize = size; return *this; }
    ControlDesign& Size(int size) { fontSize = size; return *this; }
    ControlDesign& Bold() { style.bold = true; return *this; }
    ControlDesign& Italic() { style.italic = true; return *this; }
    ControlDesign& Underline() { style.underline = true; return *this; }
    ControlDesign& TextColor(int r, int g, int b) { textColor = QColor(r, g, b); return *this; }
    ControlDesign& TextColor(const QColor& color) { textColor = color; return *this; }
    ControlDesign& Fill(int r, int g, int b) { fill = QColor(r, g, b); return *this; }
    ControlDesign& Border(int width, int r, int g, int b) {
        borderWidth = width;
        borderColor = QColor(r, g, b);
        return *this;
    }
    ControlDesign& Hidden() { visible = false; return *this; }
    ControlDesign& Disabled() { enabled = false; return *this; }
    ControlDesign& LeftAligned() { align = Align::Left; return *this; }
    ControlDesign& Centered() { align = Align::Center; return *this; }
    ControlDesign& RightAligned() { align = Align::Right; return *this; }
    ControlDesign& MultiLine() { multiline = true; return *this; }
    ControlDesign& Tab(double index) { tab = index; return *this; }
    ControlDesign& Default() { isDefault = true; return *this; }
    ControlDesign& Cancel() { isCancel = true; return *this; }
    ControlDesign& LimitText(int count) { limitText = count; return *this; }
    ControlDesign& ReadOnly() { readOnly = true; return *this; }
    ControlDesign& TakesNumbers() { takesNumbers = true; return *this; }
    ControlDesign& NoBorder() { border = false; return *this; }
    ControlDesign& Picture(PictureGetter getter) { picture = getter; return *this; }
    ControlDesign& Mode(int mode, int periodMs) { timerMode = mode; timerPeriod = periodMs; return *this; }
    ControlDesign& HelpTag(const QString& tag) { helpTag = tag; return *this; }
    ControlDesign& Within(const QString& container) { within = container; return *this; }
    ControlDesign& OnTab(const QString& tabPanel, int tabIndex) { panel = tabPanel; panelTab = tabIndex; return *this; }
    ControlDesign& Rows(const QStringList& values) { rows = values; return *this; }
    ControlDesign& ListIndex(int index) { listIndex = index; return *this; }
};

// Window kinds by the designed Frame code: 0 an ordinary titled window with a
// close box; 1 a small fixed window without one; 6 the program help window.
struct WindowDesign {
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

    WindowDesign& Title(const QString& value) { title = value; return *this; }
    WindowDesign& Size(int w, int h) { width = w; height = h; return *this; }
    WindowDesign& Frame(int code) { frame = code; return *this; }
    WindowDesign& Placement(int code) { placement = code; return *this; }
    WindowDesign& Hidden() { visible = false; return *this; }
    WindowDesign& CloseBox() { closeBox = true; return *this; }
    WindowDesign& MenuBar() { menuBar = true; return *this; }
    WindowDesign& BackColor(int r, int g, int b) { backColor = QColor(r, g, b); return *this; }
    WindowDesign& Backdrop(PictureGetter getter) { backdrop = getter; return *this; }
};

namespace layout {

inline ControlDesign row(ControlKind kind, const QString& name, int left, int top, int width, int height) {
    ControlDesign design;
    design.kind = kind;
    design.name = name;
    design.geometry = QRect(left, top, width, height);
    return design;
}

inline ControlDesign StaticText(const QString& n, int l, int t, int w, int h) { return row(ControlKind::StaticText, n, l, t, w, h); }
inline ControlDesign PushButton(const QString& n, int l, int t, int w, int h) { return row(ControlKind::PushButton, n, l, t, w, h); }
inline ControlDesign TextField(const QString& n, int l, int t, int w, int h) { return row(ControlKind::TextField, n, l, t, w, h); }
inline ControlDesign RadioButton(const QString& n, int l, int t, int w, int h) { return row(ControlKind::RadioButton, n, l, t, w, h); }
inline ControlDesign Rectangle(const QString& n, int l, int t, int w, int h) { return row(ControlKind::Rectangle, n, l, t, w, h); }
inline ControlDesign Line(const QString& n, int l, int t, int w, int h) { return row(ControlKind::Line, n, l, t, w, h); }
inline ControlDesign Canvas(const QString& n, int l, int t, int w, int h) { return row(ControlKind::Canvas, n, l, t, w, h); }
inline ControlDesign ImageWell(const QString& n, int l, int t, int w, int h) { return row(ControlKind::ImageWell, n, l, t, w, h); }
inline ControlDesign PopupMenu(const QString& n, int l, int t, int w, int h) { return row(ControlKind::PopupMenu, n, l, t, w, h); }
inline ControlDesign TabPanel(const QString& n, int l, int t, int w, int h) { return row(ControlKind::TabPanel, n, l, t, w, h); }
inline ControlDesign Timer(const QString& n) { return row(ControlKind::Timer, n, 0, 0, 0, 0); }

// The name of an element of a control array: "ImageWell1(3)".
inline QString element(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

}  // namespace layout

}  // namespace platform
