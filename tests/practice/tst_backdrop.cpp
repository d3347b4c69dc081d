// The practice window's backdrop frames what the layout puts on it. In each
// state of the window, every control and text, as it is painted, lies inside
// a panel of the backdrop with a margin and runs across no other panel's
// edge; only the message line stands on the page between the panels. The
// panels are read from the backdrop's own drawing (its shapes of class
// "panel"), so that a redrawn backdrop is checked too.
//
// Both windows also keep each text inside the box the layout puts it in
// (the sum's number, its equations, the names and scores of the two-player
// window), with the longest answers and names a pupil may type.
#include "practice/Window1.h"
#include "support/practice.h"
#include "support/testing.h"
#include "support/twoplayer.h"
#include "platform/printrecorder.h"

#include <QFile>
#include <QPainterPath>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const int kMargin = 4;

struct Panel {
    QString name;
    QPainterPath shape;
};

// The rects of class "panel" (rounded by rx), each a panel of its own, and
// the groups of class "panel", each one panel of all its rects together.
std::vector<Panel> panelsOf(const QString& svgFile) {
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(svgFile));
    QXmlStreamReader svg(&file);
    std::vector<Panel> panels;
    int groupDepth = 0;  // inside a panel group: its depth
    int depth = 0;
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isEndElement()) {
            if (depth == groupDepth) groupDepth = 0;
            --depth;
            continue;
        }
        if (!svg.isStartElement()) continue;
        ++depth;
        const QXmlStreamAttributes a = svg.attributes();
        const bool panel = a.value(QStringLiteral("class")) == QStringLiteral("panel");
        if (svg.name() == QStringLiteral("g") && panel) {
            groupDepth = depth;
            panels.push_back({a.value(QStringLiteral("id")).toString(), {}});
        }
        if (svg.name() != QStringLiteral("rect") || (!panel && groupDepth == 0)) continue;
        const QRectF r(a.value(QStringLiteral("x")).toDouble(), a.value(QStringLiteral("y")).toDouble(),
                       a.value(QStringLiteral("width")).toDouble(), a.value(QStringLiteral("height")).toDouble());
        const double rx = a.value(QStringLiteral("rx")).toDouble();
        QPainterPath shape;
        shape.addRoundedRect(r, rx, rx);
        if (groupDepth == 0) panels.push_back({a.value(QStringLiteral("id")).toString(), shape});
        else panels.back().shape = panels.back().shape.united(shape);
    }
    if (svg.hasError()) qFatal("%s: %s", qPrintable(svgFile), qPrintable(svg.errorString()));
    return panels;
}

// What a control paints, as a rectangle of the window's designed area: the
// control drawn on its own onto a clear picture, less the clear margins.
QRect inkOf(QWidget* control) {
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0) ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(control->pos());
}

// Every printer dialog prints, onto paper nobody reads.
void printOnRecordingPaper() {
    platform::setPrinterDialog(
        [](const platform::PageSetup*, const QString&) -> std::unique_ptr<platform::PageGraphics> {
            return std::make_unique<platform::RecordingGraphics>(std::make_shared<platform::PrintRecord>(), 575, 700);
        });
}

enum class State {
    Opening,
    HintShown,
    NameTyped,
    SumSet,
    MarkedWrong,
    ManyMarked,
    ReportPrinted,
    KeyingIn,
    KeyingInRefused,
    KeyedSumSet,
};

void enter(State state) {
    Window1& w = practice::open();
    switch (state) {
    case State::Opening:
        break;
    case State::HintShown:
        // A name but no type of sums: the pointer on "Practise Now" shows the hint.
        practice::type(w.field("NameField"), QStringLiteral("Ada"));
        w.StartButton_MouseEnter();
        break;
    case State::NameTyped:
        practice::chooseType(w, 2);
        practice::type(w.field("NameField"), QStringLiteral("Ada Lovelace"));
        break;
    case State::SumSet:
        practice::startPractice(w, 1, QStringLiteral("Ada Lovelace"));
        practice::type(w.field("Answer1"), QStringLiteral("-12.25"));
        break;
    case State::MarkedWrong:
        practice::startPractice(w, 2, QStringLiteral("Ada Lovelace"));
        w.field("ClassField").SetText(QStringLiteral("3B"));
        practice::answer(w, QStringLiteral("-12345.5"), QStringLiteral("99"));
        break;
    case State::ManyMarked:
    case State::ReportPrinted:
        practice::startPractice(w, 1, QStringLiteral("Ada Lovelace"));
        for (int i = 0; i < 30; ++i) {
            if (i > 0) w.button("ContinueButton").Push();
            if (i % 3 == 2) practice::answerWrong(w);
            else practice::answerRight(w);
        }
        if (state == State::ReportPrinted) {
            printOnRecordingPaper();
            w.button("PrintButton").Push();
        }
        break;
    case State::KeyingIn:
        practice::startPractice(w, 3);
        break;
    case State::KeyingInRefused:
        practice::startPractice(w, 3);
        practice::keyInPair(w, {"2", "4", "6", "1", "2", "3"});
        QTest::keyClick(&w.field("EditField7"), Qt::Key_Return);
        break;
    case State::KeyedSumSet:
        practice::startPractice(w, 3);
        practice::keyInLetter(w, 1, QStringLiteral("a"));
        practice::keyInPair(w, {"2", "-3", "-4", "1", "1", "3"});
        QTest::keyClick(&w.field("EditField7"), Qt::Key_Return);
        practice::type(w.field("Answer1"), QStringLiteral("1"));
        break;
    }
}

enum class Game { Entry, Playing, BothMarked, Printed };

void enter(Game game) {
    Window2& w = twoplayer::openFromPractice(2, QStringLiteral("Augusta Ada King, Countess of Lovelace"),
                                             QStringLiteral("Year 10 Blue"));
    if (game == Game::Entry) {
        practice::type(w.field("NameField2"), QStringLiteral("Charles"));
        return;
    }
    twoplayer::enterPlayer2(w, QStringLiteral("Charles Babbage"), QStringLiteral("3B"));
    QTest::mouseClick(&w.button("StartButton"), Qt::LeftButton);
    if (game == Game::Playing) return;
    for (const int player : {1, 2}) twoplayer::answer(w, player, QStringLiteral("-12345.67"), QStringLiteral("-0.5"));
    if (game == Game::BothMarked) return;
    printOnRecordingPaper();
    w.button("PrintButton").Push();
}

// Texts placed in a designed rectangle, as painted, that leave its inside.
QStringList textsOutOfTheirBoxes(const platform::Window& w, const std::vector<platform::ControlDesign>& layout) {
    QStringList faults;
    for (const platform::ControlDesign& design : layout) {
        if (design.kind != platform::ControlKind::StaticText || design.within.isEmpty()) continue;
        const auto box = std::find_if(layout.begin(), layout.end(), [&](const platform::ControlDesign& other) {
            return other.name == design.within && other.kind == platform::ControlKind::Rectangle;
        });
        QWidget* text = w.find(design.name)->widget();
        if (box == layout.end() || !text->isVisible()) continue;
        const int b = box->borderWidth;
        const QRect inside = box->geometry.adjusted(b, b, -b, -b);
        const QRect ink = inkOf(text);
        if (!ink.isEmpty() && !inside.contains(ink))
            faults << QStringLiteral("%1 out of %2").arg(design.name, design.within);
    }
    return faults;
}

}  // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Game)

class BackdropTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshStart(); }

    void panelsFrameTheControls_data();
    void panelsFrameTheControls();
    void twoPlayerTextsStayInTheirBoxes_data();
    void twoPlayerTextsStayInTheirBoxes();
};

void BackdropTest::panelsFrameTheControls_data() {
    QTest::addColumn<State>("state");
    QTest::newRow("opening") << State::Opening;
    QTest::newRow("the hint to choose a type") << State::HintShown;
    QTest::newRow("type chosen, name typed") << State::NameTyped;
    QTest::newRow("a sum set, an answer typed") << State::SumSet;
    QTest::newRow("a sum marked wrong") << State::MarkedWrong;
    QTest::newRow("thirty sums marked") << State::ManyMarked;
    QTest::newRow("report printed") << State::ReportPrinted;
    QTest::newRow("Sums by User: keying in") << State::KeyingIn;
    QTest::newRow("Sums by User: a pair refused") << State::KeyingInRefused;
    QTest::newRow("Sums by User: the keyed sum set") << State::KeyedSumSet;
}

void BackdropTest::panelsFrameTheControls() {
    QFETCH(State, state);
    static const std::vector<Panel> panels =
        panelsOf(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/pictures/TD Back4.svg"));
    QVERIFY(panels.size() >= 5);
    enter(state);
    Window1& w = Window1::instance();
    // The message line takes the window's width, between the sum's panel and
    // the awards' below it.
    const QStringList freeStanding = {QStringLiteral("RorWStaticText")};
    QStringList faults;
    for (platform::Control* control : w.controls_in_order()) {
        QWidget* widget = control->widget();
        if (!widget->isVisible()) continue;
        const QRect ink = inkOf(widget);
        if (ink.isEmpty()) continue;
        const QString where = QStringLiteral("%1 (%2,%3 %4x%5)")
                                  .arg(control->name())
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(ink.width())
                                  .arg(ink.height());
        const QRectF kept = QRectF(ink).adjusted(-kMargin, -kMargin, kMargin, kMargin);
        bool onAPanel = false;
        for (const Panel& panel : panels) {
            if (panel.shape.contains(kept)) onAPanel = true;
            else if (panel.shape.intersects(kept))
                faults << where + QStringLiteral(" across the edge of ") + panel.name;
        }
        if (onAPanel == freeStanding.contains(control->name()))
            faults << where + (onAPanel ? QStringLiteral(" on a panel") : QStringLiteral(" on no panel"));
    }
    faults << textsOutOfTheirBoxes(w, Window1::controls());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void BackdropTest::twoPlayerTextsStayInTheirBoxes_data() {
    QTest::addColumn<Game>("game");
    QTest::newRow("Player 2 typing a name") << Game::Entry;
    QTest::newRow("both players answering") << Game::Playing;
    QTest::newRow("both players marked") << Game::BothMarked;
    QTest::newRow("reports printed") << Game::Printed;
}

void BackdropTest::twoPlayerTextsStayInTheirBoxes() {
    QFETCH(Game, game);
    enter(game);
    const QStringList faults = textsOutOfTheirBoxes(Window2::instance(), Window2::controls());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(BackdropTest)
#include "tst_backdrop.moc"
