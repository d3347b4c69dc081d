// The program's help window as the Help menu opens it: each of its six
// pages, and the level explainer of the Practice page with a type chosen and
// with the pointer resting on a button.
#include "screens.h"

#include "help/MainHelp.h"
#include "practice/Window1.h"
#include "shell/Menu.h"

#include <QTest>
#include <QWindow>

namespace screens {

namespace {

MainHelp& openHelp(int page) {
    Window1::instance();
    Menu::instance().choose(QStringLiteral("ProgHelp"));
    MainHelp& help = MainHelp::instance();
    if (!QTest::qWaitForWindowExposed(&help)) qWarning("the help window was not shown");
    help.tabPanel("TabPanel1").SetValue(page);
    return help;
}

// The pointer moved within the help window onto a control, or off to the
// panel's caption, as a pupil's mouse would.
void pointAt(MainHelp& help, QWidget& control) {
    QTest::mouseMove(help.windowHandle(), control.mapTo(&help, control.rect().center()));
}

QWidget* explainer(int chosen, int pointed) {
    MainHelp& help = openHelp(1);
    QWidget& away = help.label("StaticText10");
    pointAt(help, away);
    if (chosen > 0) {
        platform::RadioButton& radio = help.radio(QStringLiteral("RadioButton%1").arg(chosen));
        pointAt(help, radio);
        QTest::mouseClick(&radio, Qt::LeftButton);
        pointAt(help, away);
    }
    if (pointed > 0) pointAt(help, help.radio(QStringLiteral("RadioButton%1").arg(pointed)));
    return &help;
}

const Registrar mainHelpStates({
        {QStringLiteral("mainhelp-tutorial"), [] { return static_cast<QWidget*>(&openHelp(0)); }},
        {QStringLiteral("mainhelp-practice"), [] { return static_cast<QWidget*>(&openHelp(1)); }},
        {QStringLiteral("mainhelp-guide"), [] { return static_cast<QWidget*>(&openHelp(2)); }},
        {QStringLiteral("mainhelp-help"), [] { return static_cast<QWidget*>(&openHelp(3)); }},
        {QStringLiteral("mainhelp-awards"), [] { return static_cast<QWidget*>(&openHelp(4)); }},
        {QStringLiteral("mainhelp-support"), [] { return static_cast<QWidget*>(&openHelp(5)); }},
        {QStringLiteral("mainhelp-explainer-average"), [] { return explainer(1, 0); }},
        {QStringLiteral("mainhelp-explainer-challenging"), [] { return explainer(2, 0); }},
        {QStringLiteral("mainhelp-explainer-by-user"), [] { return explainer(3, 0); }},
        // "Sums By User" chosen, the pointer resting on "Average".
        {QStringLiteral("mainhelp-explainer-hover"), [] { return explainer(3, 1); }},
});

}  // namespace

}  // namespace screens
