/*
 * Gives the application the Fusion style and a fixed light palette, and puts the palette back
 * whenever something replaces it. The shade table fills every colour role for the active, inactive
 * and disabled groups. keepOnChange is the general watcher that the palette keeper is built on,
 * and it serves any kind of application change event.
 */
#include "platform/look.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <iterator>

namespace platform {

namespace {

// One colour role: as an active or inactive window shows it, and disabled.
struct Shade {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Each entry is applied by its role field, so the order is free; the assertion below checks only
// the count against the number of roles.
const Shade kShades[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
static_assert(std::size(kShades) == QPalette::NColorRoles, "every colour role has its shade");

// Calls its function whenever the application receives one kind of change.
class ChangeWatch : public QObject {
public:
    ChangeWatch(QEvent::Type change, std::function<void()> restore)
        : QObject(qApp), change_(change), restore_(std::move(restore)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == change_) restore_();
        // Returning false lets the event go on to the application as usual: the filter only
        // watches.
        return false;
    }

private:
    const QEvent::Type change_;
    const std::function<void()> restore_;
};

}  // namespace

QPalette programPalette() {
    QPalette palette;
    for (const Shade& shade : kShades) {
        // Active and inactive get the same colour, so a window looks the same with or without
        // focus.
        palette.setColor(QPalette::Active, shade.role, QColor::fromRgba(shade.normal));
        palette.setColor(QPalette::Inactive, shade.role, QColor::fromRgba(shade.normal));
        palette.setColor(QPalette::Disabled, shade.role, QColor::fromRgba(shade.disabled));
    }
    return palette;
}

QObject* keepOnChange(QEvent::Type change, std::function<void()> restore) {
    auto* watch = new ChangeWatch(change, std::move(restore));
    qApp->installEventFilter(watch);
    return watch;
}

void useProgramLook() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(programPalette());
    // The QPointer empties itself if the watch object is destroyed, so a later call installs a new
    // one; otherwise repeated calls reuse the one filter.
    static QPointer<QObject> keeper;
    if (!keeper)
        keeper = keepOnChange(QEvent::ApplicationPaletteChange, [] {
            // Setting only when the palettes differ stops the restore from setting itself off
            // again through the change event it causes.
            if (QApplication::palette() != programPalette()) QApplication::setPalette(programPalette());
        });
}

}  // namespace platform
