// The eight pages of worked examples: "help-pageN" as the tutorial chain
// shows them before the first sum (Back, Close, Next; a point as the
// decimal separator), "help-pageN-comma" as Help Me opens them for a sum on
// a system that writes a comma ("Close" alone, the default button).
#include "screens.h"

#include "help/HelpPages.h"
#include "platform/Window.h"
#include "base/numbers.h"
#include "practice/Window1.h"
#include "state/Module1.h"

namespace screens {

namespace {

QWidget* pageBeforeFirstSum(int page) {
    Window1::instance();
    help::showPage(page);
    return platform::Windows::find(QStringLiteral("HelpWindow%1").arg(page));
}

QWidget* pageForSumWithComma(int page) {
    platform::setSystemDecimalSeparator(QStringLiteral(","));
    Window1& w = practiceWithSum();
    Module1::w = page;
    w.button("HelpButton").Push();
    return platform::Windows::find(QStringLiteral("HelpWindow%1").arg(page));
}

std::vector<State> helpStates() {
    std::vector<State> all;
    for (int page = 1; page <= 8; ++page) {
        all.push_back({QStringLiteral("help-page%1").arg(page), [page] { return pageBeforeFirstSum(page); }});
        all.push_back({QStringLiteral("help-page%1-comma").arg(page), [page] { return pageForSumWithComma(page); }});
    }
    return all;
}

const Registrar helpPageStates(helpStates());

}  // namespace

}  // namespace screens
