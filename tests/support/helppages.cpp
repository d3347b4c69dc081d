/*
 * Looks up a help page's window by number, lists the page's decimal-separator overlays, and
 * supplies the two separator data rows. overlays() picks the page's window class in a switch, and
 * overlaysOf reads that class's static control and handler tables.
 */
#include "support/helppages.h"

#include "help/HelpWindows.h"

#include <QTest>

namespace helppages {

namespace {

// Walks the controls in table order and, for each one, every handler. A control bound to Open more
// than once appears once per binding.
template <class W>
std::vector<Overlay> overlaysOf() {
    std::vector<Overlay> list;
    for (const platform::ControlDesign& row : W::controls())
        for (const auto& h : W::handlers())
            if (h.event == platform::Event::Open && h.control == row.name) list.push_back({row.name, row.within});
    return list;
}

}  // namespace

platform::Window* open(int page) { return platform::Windows::find(QStringLiteral("HelpWindow%1").arg(page)); }

std::vector<Overlay> overlays(int page) {
    switch (page) {
    case 1: return overlaysOf<HelpWindow1>();
    case 2: return overlaysOf<HelpWindow2>();
    case 3: return overlaysOf<HelpWindow3>();
    case 4: return overlaysOf<HelpWindow4>();
    case 5: return overlaysOf<HelpWindow5>();
    case 6: return overlaysOf<HelpWindow6>();
    case 7: return overlaysOf<HelpWindow7>();
    case 8: return overlaysOf<HelpWindow8>();
    // Pages outside 1 to 8 give an empty list instead of failing.
    default: return {};
    }
}

void separatorRows() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << QStringLiteral(".");
    QTest::newRow("comma") << QStringLiteral(",");
}

}  // namespace helppages
