// A pupil who presses anything in any order. From the real start-up, random
// clicks on visible, enabled controls of the open windows, random menu
// commands and random keys into the focused field, with the random numbers,
// the clock and the printer scripted (a report goes to a PDF file or the
// dialog is cancelled). After every event the program must still be whole:
// no sum beyond 200, no array index out of range, no negative points,
// percentages between 0 and 100, at most six awards and bombs, no ASCII minus
// in an equation on screen, one window of each class, at most one method under
// way on a tutorial page, and an answer within a second of the program's own
// work (the processor time of its thread, ten seconds in a sanitizer build).
// Now and then the pupil keys in a pair with a zero coefficient, and works an
// open guide (by elimination or by substitution) a step further, up to its
// "Done": no sum is marked twice, and a guide hands answers only to the sum it
// was opened on. Each seed is a row of two test functions: `run`, in which the
// pupil may quit and the program is started again, and `session`, in which
// the pupil keeps to one practice session and the practice window lives
// through the whole row. Over each row the program's memory must level off
// (MemoryWatch, below). The program keeps the system's decimal separator;
// CTest runs the monkey under "C" and again under a real comma locale
// (tst_monkey_de_DE), which it first checks is really loaded.
//
// Settings, each refused with one line when it is not what it takes (CTest's
// cases run only those they give, whatever the shell exports):
//   TANDREL_MONKEY_EVENTS=<n>  events a row (5,000 unless set; 1 to 2147483647)
//   TANDREL_MONKEY_SEED=<s>    one seed, 0 to 4294967295, in place of the four
//   TANDREL_MONKEY_GROWTH=unowned|window[:<bytes>][@key|@sum]  growth put in
//                              on purpose, a kilobyte (or so many bytes, 16 to
//                              65536) at every key a field takes, or at every
//                              sum marked (CTest's check that the memory check
//                              sees it)
//   TANDREL_MONKEY_UNJUDGED=1  a row whose memory could not be judged passes
//                              (quick runs by hand; otherwise it fails)
//   TANDREL_MONKEY_STALL=<s>   how long a row may go without an event finished,
//                              or a step after it without ending, before the
//                              run fails as hung (60 s unless set)
//   TANDREL_MONKEY_DELAY=<ms>[@<event>|@cleanup|@exit]  a wait put in on
//                              purpose after every event, or after that one,
//                              in Qt Test's cleanup after each row, or as the
//                              program exits (the stall guard's check)
// A row takes the same path whether it runs after others or alone, so every
// row prints the command that runs it again alone, and a failure prints it
// once more:
//   QT_QPA_PLATFORM=offscreen TANDREL_MONKEY_SEED=<seed> TANDREL_MONKEY_EVENTS=<n> build/bin/tst_monkey run
// A row has no time limit of its own: it fails when an event does not finish
// (StallGuard), however long the row takes; and so does the run when what
// follows a row does not end.
#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "guide/HandBack.h"
#include "rules/StepRules.h"
#include "platform/Window.h"
#include "platform/menus.h"
#include "base/numbers.h"
#include "platform/printing.h"
#include "platform/printrecorder.h"
#include "base/seams.h"
#include "state/Module1.h"
#include "support/cputime.h"
#include "support/locales.h"
#include "support/memory.h"
#include "support/shellfixture.h"
#include "support/testing.h"
#include "practice/Window1.h"
#include "tutorial/Revision.h"
#include "twoplayer/Window2.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmapCache>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QPrinter>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// A tutorial page's flags say which method is under way, and never both.
template <class Page>
QString tutorialProblem() {
    Page* page = Page::existing();
    if (!page) return {};
    auto underWay = [page](const tutorial::Method& m) {
        return page->find(m.firstBlock)->Visible() && !page->find(m.answerLine())->Visible();
    };
    const bool substitution = underWay(Page::script().substitution);
    const bool elimination = underWay(Page::script().elimination);
    if (substitution && elimination) return QStringLiteral("both methods under way on %1").arg(page->objectName());
    if (page->s != int(substitution) || page->s1 != int(elimination))
        return QStringLiteral("%1's flags %2, %3 for methods under way %4, %5")
            .arg(page->objectName())
            .arg(page->s)
            .arg(page->s1)
            .arg(substitution)
            .arg(elimination);
    return {};
}

// What the pupil may do: anything, quitting and starting the program again
// included, or keep to one practice session, in which the practice window
// lives through the whole row: never quitting, nor printing, which ends the
// session, nor turning to two players, which hides the practice window for good.
enum class Pupil { MayQuit, Stays };

// Growth put in on purpose, to show that the memory check sees it (the
// setting TANDREL_MONKEY_GROWTH): so many bytes kept, by nothing that is ever
// freed or by the practice window, where a leak in the program would keep
// them: at every key a field takes (its KeyDown lets the key through, and the
// field acts on it), or at every sum the practice window marks.
struct Growth {
    enum Where { None, Unowned, InWindow } where = None;
    std::size_t bytes = 1024;
    enum At { Key, Sum } at = Key;
};

// Blocks of memory kept in a chain, each holding the one before; freed with
// the chain.
class KeptBlocks {
public:
    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks() {
        while (last_) ::operator delete(std::exchange(last_, last_->previous));
    }
    void add(std::size_t bytes) {
        void* memory = ::operator new(bytes);
        std::memset(memory, 1, bytes);
        last_ = ::new (memory) Block{last_};
    }

private:
    struct Block {
        Block* previous;
    };
    Block* last_ = nullptr;
};

struct KeptByWindow : QObject {
    using QObject::QObject;
    KeptBlocks blocks;
};

void grow(const Growth& growth) {
    if (growth.where == Growth::Unowned) {
        static KeptBlocks* const unowned = new KeptBlocks;  // never freed
        unowned->add(growth.bytes);
    } else if (Window1* practice = growth.where == Growth::InWindow ? Window1::existing() : nullptr) {
        static QPointer<KeptByWindow> kept;  // freed with the practice window
        if (!kept || kept->parent() != practice) kept = new KeptByWindow(practice);
        kept->blocks.add(growth.bytes);
    }
}

struct Monkey {
    Monkey(quint32 seed, Pupil pupil, const Growth& growth)
        : random(seed), stays(pupil == Pupil::Stays), growth(growth) {}

    QRandomGenerator random;
    const bool stays;
    const Growth growth;
    QTemporaryDir paper;
    qint64 ticks = 3600 * 60;
    QString problem;
    QSet<int> marked;   // the sums the practice window has marked in this run
    int markedNow = 0;  // the sum marked during the current event
    int handedBack = 0; // sums marked through a guide's "Done"
    int substituted = 0; // of them, through the substitution guide's
    qint64 keysTaken = 0;   // keys the fields took, over the row
    qint64 sumsMarked = 0;  // sums the practice window marked, over the row

    // The program started afresh, its outside world scripted from the seed.
    void launch() {
        testing::startProgram(QString());
        script();
        watchMarking();
    }

    // The program started afresh where the pupil has quit; true then.
    bool startedAgain() {
        if (!Windows::open().empty()) return false;
        launch();
        return true;
    }

    // Notes every marking of the practice window (its handler sets R afresh
    // at each marking).
    void watchMarking() {
        marked.clear();
        Window1* practice = Window1::existing();
        if (!practice) return;
        PushButton& ok = practice->button(QStringLiteral("OKButton"));
        ok.Action = [this, mark = ok.Action] {
            Module1::R = 0;
            mark();
            if (Module1::R == 0) return;
            if (marked.contains(Module1::N)) problem = QStringLiteral("sum %1 marked twice").arg(Module1::N);
            marked.insert(Module1::N);
            markedNow = Module1::N;
            ++sumsMarked;
            if (growth.at == Growth::Sum) grow(growth);
        };
    }

    // One step of an open guide done right, as the guide expects it; "Done"
    // once it is finished.
    QString workGuide() {
        if (Guide1* g = Guide1::existing(); g && g->isVisible()) return workGuide(*g, g->working(), g->openedOn());
        if (Guide2* g = Guide2::existing(); g && g->isVisible()) return workGuide(*g, g->working(), g->openedOn());
        return {};
    }

    QString workGuide(Window& g, const guide::WorkingValues& work, int n) {
        const auto shown = [&g](const char* name) { return g.find(QString::fromLatin1(name))->Visible(); };
        const auto put = [&g](const char* field, const QString& text) {
            g.field(QString::fromLatin1(field)).SetText(text);
        };
        auto* elimination = dynamic_cast<Guide1*>(&g);
        const char* button = elimination ? eliminationStep(*elimination, work, shown, put)
                                         : substitutionStep(g, work, n, shown, put);
        if (!button) button = lastStep(g, work, n, shown, put);
        if (!button) {
            if (PopupMenu* choice = elimination ? &elimination->popup(QStringLiteral("PopupMenu1")) : nullptr;
                choice && choice->Visible() && choice->Enabled() && !guide::isFinished(g)) {
                choice->SetListIndex(1 + below(2));
                return QStringLiteral("guide chooses an equation");
            }
            button = "PushButton1";
        }
        g.button(QString::fromLatin1(button)).Push();
        return QStringLiteral("guide %1").arg(QLatin1String(button));
    }

    // The rows both guides share: the moved term, the right-hand side (or
    // the final answer) and the second unknown.
    template <class Shown, class Put>
    const char* lastStep(Window& g, const guide::WorkingValues& work, int n, const Shown& shown, const Put& put) {
        if (shown("PushButton6")) {
            put("EditField3", guide::expectedMovedTerm(work.BbsA, work.EField3, QString()));
            return "PushButton6";
        }
        if (shown("PushButton7")) {
            const bool finalRow = guide::isBare(g.label(QStringLiteral("StaticText11")).Text(), Module1::V1[n],
                                             Module1::V2[n]) || work.EField3 == 0;
            put("EditField4", finalRow ? work.SecondAns2 : work.LongSecondAns1);
            return "PushButton7";
        }
        if (shown("PushButton8")) {
            put("EditField5", work.SecondAns2);
            return "PushButton8";
        }
        return nullptr;
    }

    // The elimination guide's own first steps, or none when the rows both
    // guides share are due.
    template <class Shown, class Put>
    const char* eliminationStep(Guide1& g, const guide::WorkingValues& work, const Shown& shown, const Put& put) {
        const int n = g.openedOn();
        if (shown("PushButton2")) {
            put("EditField1", below(4) == 0 ? QString() : Str(Module1::A2[n]));
            put("EditField2", Str(Module1::A1[n]));
            return "PushButton2";
        }
        if (shown("PushButton3")) {
            const elimination::CombinedTexts& t = g.combinedTexts();
            if (shown("EditFieldy")) put("EditFieldy", t.FinalB1S);
            else put("EditFieldx", t.FinalA1S);
            put("EditFieldc", t.FinalC1S);
            return "PushButton3";
        }
        if (shown("PushButton4")) {
            put("Ans1EditField", below(2) == 0 ? work.LongAns1 : work.FirstAns1);
            return "PushButton4";
        }
        if (shown("PushButton9")) {
            put("Ans1EditField2", work.FirstAns1);
            return "PushButton9";
        }
        if (shown("PushButton5")) return "PushButton5";
        return nullptr;
    }

    // The substitution guide's first unknown: under a coefficient of 1 the
    // value to two decimals is right at once; otherwise the value to four
    // decimals, which may ask for two.
    template <class Shown, class Put>
    const char* substitutionStep(Window& g, const guide::WorkingValues& work, int n, const Shown& shown,
                                 const Put& put) {
        if (shown("PushButton2")) {
            const bool bare =
                guide::isBare(g.label(QStringLiteral("StaticText4")).Text(), Module1::V1[n], Module1::V2[n]);
            if (shown("Ans1EditField")) put("Ans1EditField", bare ? work.FirstAns1 : work.LongAns1);
            return "PushButton2";
        }
        if (shown("PushButton3")) {
            put("Ans1EditField2", work.FirstAns1);
            return "PushButton3";
        }
        return nullptr;
    }

    // Now and then the pupil keys in a pair with a zero coefficient, which
    // only the substitution guide serves; a pair without a unique solution
    // is refused like any other.
    static Window1* pairEntry() {
        Window1* w = Window1::existing();
        return w && w->isVisible() && w->button(QStringLiteral("EqButton")).Visible() ? w : nullptr;
    }
    QString keyInZeroPair(Window1* w) {
        int numbers[6];
        for (int& k : numbers) k = below(19) - 9;
        numbers[std::array{0, 1, 3, 4}[std::size_t(below(4))]] = 0;
        const char* fields[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"};
        for (int i = 0; i < 6; ++i) w->field(QString::fromLatin1(fields[i])).SetText(QString::number(numbers[i]));
        w->button(QStringLiteral("EqButton")).Push();
        return QStringLiteral("key in %1 %2 %3, %4 %5 %6")
            .arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]).arg(numbers[4]).arg(numbers[5]);
    }

    int below(int n) { return n <= 0 ? 0 : int(random.bounded(n)); }

    // The outside world, scripted from the seed.
    void script() {
        platform::setRandomSource([this] { return random.generateDouble(); });
        platform::setTicks([this] { return ticks; });
        platform::setPrinterDialog([this](const PageSetup* setup, const QString& job) -> std::unique_ptr<PageGraphics> {
            if (below(3) != 0) return nullptr;  // the pupil cancels
            if (below(2) == 0) {
                // A real job: the report goes to a PDF file.
                std::unique_ptr<QPrinter> printer = newPrinter(setup, job);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(paper.filePath(QStringLiteral("report.pdf")));
                return printerGraphics(std::move(printer));
            }
            // A short page, so that reports of few sums break pages too.
            auto record = std::make_shared<PrintRecord>();
            return std::make_unique<RecordingGraphics>(record, 595, 542);
        });
        platform::setPageSetupDialog([this](PageSetup&) { return below(2) == 0; });
    }

    std::vector<Window*> shownWindows() {
        std::vector<Window*> shown;
        for (Window* w : Windows::open())
            if (w->isVisible()) shown.push_back(w);
        return shown;
    }

    // Some controls end a run, close its practice for good or leave a
    // tutorial page; a pupil who presses everything still mostly goes on
    // practising, or working through the page.
    bool reluctant(const QString& window, const QString& control) {
        if (stays && (control == QStringLiteral("Quit1") || control == QStringLiteral("PrintButton") ||
                      (window == QStringLiteral("Window1") && control == QStringLiteral("PushButton1"))))
            return true;
        // Close, Next and Back of a tutorial page, but not its Continue buttons.
        const bool leavesTutorial = window.startsWith(QStringLiteral("Revision")) &&
                                    control.endsWith(QStringLiteral("Button")) &&
                                    !control.startsWith(QStringLiteral("PushButton"));
        const bool ends = control == QStringLiteral("Quit1") || control == QStringLiteral("PrintButton") ||
                          (window == QStringLiteral("Window2") && control == QStringLiteral("PushButton2")) ||
                          leavesTutorial ||
                          (window.startsWith(QStringLiteral("Guide")) && control == QStringLiteral("PushButton1"));
        return ends && below(8) != 0;
    }

    QString clickControl(bool buttonsOnly) {
        const auto windows = shownWindows();
        if (windows.empty()) return {};
        Window* w = windows[std::size_t(below(int(windows.size())))];
        std::vector<Control*> candidates;
        for (Control* c : w->controls_in_order())
            if (c->widget()->isVisible() && c->Enabled() && c->takesMouse() &&
                (!buttonsOnly || dynamic_cast<PushButton*>(c)) && !reluctant(w->objectName(), c->name()))
                candidates.push_back(c);
        if (candidates.empty() || below(10) == 0) {
            QTest::mouseClick(w->surface(), Qt::LeftButton, {}, QPoint(below(w->surface()->width()), below(w->surface()->height())));
            return QStringLiteral("click %1 background").arg(w->objectName());
        }
        Control* c = candidates[std::size_t(below(int(candidates.size())))];
        const QString name = c->name();
        const QString where = w->objectName();
        if (auto* tabs = c->widget()->findChild<QTabBar*>()) {
            // A tab panel is clicked on one of its tabs, which switches pages.
            const int tab = below(tabs->count());
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            return QStringLiteral("click %1 %2 tab %3").arg(where, name).arg(tab);
        }
        if (below(4) == 0) QTest::mouseMove(c->widget());  // a hover alone
        else QTest::mouseClick(c->widget(), Qt::LeftButton);
        return QStringLiteral("click %1 %2").arg(where, name);
    }

    QString chooseMenu() {
        MenuBar* bar = MenuBar::current();
        if (!bar) return {};
        QStringList names;
        for (QMenu* menu : bar->menusInOrder())
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) names << action->objectName();
        const QString name = names.at(below(int(names.size())));
        if ((name == QStringLiteral("FileQuit") || name == QStringLiteral("FilePrint")) && (stays || below(4) != 0))
            return {};
        bar->choose(name);
        return QStringLiteral("menu %1").arg(name);
    }

    // A field of a shown window, clicked into as a pupil does before typing.
    QWidget* someField() {
        std::vector<TextField*> fields;
        for (Window* w : shownWindows())
            for (Control* c : w->controls_in_order())
                if (auto* f = dynamic_cast<TextField*>(c); f && f->isVisible() && f->isEnabled()) fields.push_back(f);
        if (fields.empty()) return nullptr;
        TextField* f = fields[std::size_t(below(int(fields.size())))];
        f->window()->activateWindow();
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(below(f->width()), f->height() / 2));
        return f;
    }

    QString typeKey() {
        QWidget* target = below(4) == 0 ? someField() : QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        if (!target) return {};
        // Whether a field takes the key: its KeyDown, wrapped for this key
        // alone, lets the key through.
        QPointer<TextField> field = qobject_cast<TextField*>(target);
        std::function<bool(const QString&)> keyDown;
        bool taken = false;
        if (field) {
            keyDown = field->KeyDown;
            field->KeyDown = [&keyDown, &taken](const QString& key) {
                const bool refused = keyDown && keyDown(key);
                taken = taken || !refused;
                return refused;
            };
        }
        static const QList<Qt::Key> control = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Left,
                                               Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete};
        static const QString printable = QStringLiteral("0123456789012345678901234567890123456789..,,+-+-xyzabcdefgAZ ");
        QString done;
        if (below(5) == 0) {
            const Qt::Key key = control.at(below(int(control.size())));
            QTest::keyClick(target, key, below(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            done = QStringLiteral("key %1").arg(int(key));
        } else {
            const QChar c = printable.at(below(int(printable.size())));
            QTest::keyClick(target, c.toLatin1());
            done = QStringLiteral("type %1").arg(c);
        }
        if (field) field->KeyDown = std::move(keyDown);
        if (taken) {
            ++keysTaken;
            if (growth.at == Growth::Key) grow(growth);
        }
        return done;
    }

    QString event() {
        ticks += 60 * below(40);  // up to 40 seconds between events
        const int kind = below(100);
        QString done;
        // A guide's "Done" hands answers to the sum it was opened on, or to none.
        Guide1* elimination = Guide1::existing();
        Guide2* substitution = Guide2::existing();
        const int eliminationSum = elimination ? elimination->openedOn() : 0;
        const int substitutionSum = substitution ? substitution->openedOn() : 0;
        const int sum = Module1::N;
        const QString expected = Module1::Ans1s[sum] + u'|' + Module1::Ans2s[sum];
        markedNow = 0;
        // workGuide works the elimination guide when both are on screen.
        const bool eliminationShown = elimination && elimination->isVisible();
        const bool guideOpen = eliminationShown || (substitution && substitution->isVisible());
        if (guideOpen && kind < 25) done = workGuide();
        else if (kind < 30) done = clickControl(true);
        else if (kind < 45) done = clickControl(false);
        else if (kind < 52) done = chooseMenu();
        else if (Window1* entry = kind < 56 ? pairEntry() : nullptr) done = keyInZeroPair(entry);
        else done = typeKey();
        // Which guide's "Done" was pressed, and the sum it was opened on.
        const bool workedDone = done == QStringLiteral("guide PushButton1");
        const bool byElimination =
            done == QStringLiteral("click Guide1 PushButton1") || (workedDone && eliminationShown);
        const bool bySubstitution =
            done == QStringLiteral("click Guide2 PushButton1") || (workedDone && !eliminationShown);
        const int guideSum = byElimination ? eliminationSum : bySubstitution ? substitutionSum : -1;
        const bool handBack = guideSum >= 0;
        if (handBack && markedNow != 0) {
            ++handedBack;
            if (bySubstitution) ++substituted;
        }
        if (handBack && markedNow != 0 && markedNow != guideSum)
            problem = QStringLiteral("a guide on sum %1 handed answers to sum %2").arg(guideSum).arg(markedNow);
        if (handBack && Module1::Ans1s[sum] + u'|' + Module1::Ans2s[sum] != expected)
            problem = QStringLiteral("a guide on sum %1 rewrote the answers of sum %2").arg(guideSum).arg(sum);
        if (handBack && markedNow != 0 &&
            (Module1::r1[markedNow] != Module1::Tik || Module1::r2[markedNow] != Module1::Tik))
            problem = QStringLiteral("sum %1 finished in its guide was marked wrong").arg(markedNow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done;
    }

    static double number(Window* w, const char* label) {
        Control* c = w->find(QString::fromLatin1(label));
        auto* text = dynamic_cast<StaticText*>(c);
        return text ? platform::Val(text->Text()) : 0;
    }

    // What must hold after every event; the first thing that does not.
    QString check() {
        if (!problem.isEmpty()) return problem;
        if (Module1::N > 200) return QStringLiteral("sum number %1").arg(Module1::N);
        if (Module1::indexFaults() != 0) return QStringLiteral("a per-sum array index out of range");
        if (Module1::SBoard < 0) return QStringLiteral("negative points %1").arg(Module1::SBoard);
        if (Module1::score1 < 0 || Module1::score1 > 100) return QStringLiteral("percentage %1").arg(Module1::score1);
        if (Module1::NAwards < 0 || Module1::NAwards > 6) return QStringLiteral("%1 awards").arg(Module1::NAwards);
        if (Module1::NBombs < 0 || Module1::NBombs > 6) return QStringLiteral("%1 bombs").arg(Module1::NBombs);
        QSet<QString> classes;
        for (Window* w : Windows::open()) {
            if (classes.contains(w->objectName())) return QStringLiteral("two windows of class %1").arg(w->objectName());
            classes.insert(w->objectName());
            for (Control* c : w->controls_in_order()) {
                auto* text = dynamic_cast<StaticText*>(c);
                if (text && c->name().startsWith(QStringLiteral("EquationField")) && text->Text().contains(u'-'))
                    return QStringLiteral("ASCII minus on screen in %1: %2").arg(c->name(), text->Text());
                if (text && c->name().startsWith(QStringLiteral("EqText")) && text->Text().contains(u'-'))
                    return QStringLiteral("ASCII minus on screen in %1: %2").arg(c->name(), text->Text());
            }
            for (const char* score : {"ScoreText", "ScoreText1", "ScoreText2"})
                if (number(w, score) < 0) return QStringLiteral("negative points in %1").arg(QLatin1String(score));
            if (auto* two = dynamic_cast<Window2*>(w)) {
                for (const int player : {1, 2}) {
                    if (two->points(player) < 0) return QStringLiteral("player %1 has negative points").arg(player);
                    const double percentage = two->percentage(player);
                    if (percentage < 0 || percentage > 100)
                        return QStringLiteral("player %1's percentage %2").arg(player).arg(percentage);
                }
            }
        }
        for (const QString& tutorial : {tutorialProblem<Revision>(), tutorialProblem<Revision2>(), tutorialProblem<Revision3>()})
            if (!tutorial.isEmpty()) return tutorial;
        QSet<QString> visible;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->objectName().isEmpty()) continue;
            if (visible.contains(top->objectName())) return QStringLiteral("two shown windows %1").arg(top->objectName());
            visible.insert(top->objectName());
        }
        return {};
    }
};

// A setting that is not what it takes stops the test before it starts, in
// one line: a run of other events than asked for would prove nothing.
[[noreturn]] void refuseSetting(const char* name, const char* takes, const QByteArray& value) {
    std::fprintf(stderr, "%s takes %s, not \"%s\"\n", name, takes, value.constData());
    std::exit(2);
}

bool digitsAlone(const QByteArray& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number written in digits alone, from `least` to `most`; the
// fallback when the setting is not there.
qint64 wholeSetting(const char* name, qint64 fallback, qint64 least, qint64 most) {
    if (!qEnvironmentVariableIsSet(name)) return fallback;
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const qulonglong value = digitsAlone(text) ? text.toULongLong(&ok) : 0;
    if (!ok || value < qulonglong(least) || value > qulonglong(most))
        refuseSetting(name, qPrintable(QStringLiteral("a whole number from %1 to %2").arg(least).arg(most)), text);
    return qint64(value);
}

const int kEvents = int(wholeSetting("TANDREL_MONKEY_EVENTS", 5000, 1, INT_MAX));
// The seed of a one-seed replay, or none for the four seeds.
const std::optional<quint32> kSeed =
    qEnvironmentVariableIsSet("TANDREL_MONKEY_SEED")
        ? std::optional<quint32>(quint32(wholeSetting("TANDREL_MONKEY_SEED", 0, 0, UINT_MAX)))
        : std::nullopt;
const Growth kGrowth = [] {
    Growth growth;
    if (!qEnvironmentVariableIsSet("TANDREL_MONKEY_GROWTH")) return growth;
    const QByteArray text = qgetenv("TANDREL_MONKEY_GROWTH");
    const qsizetype at = text.indexOf('@');
    const QByteArray when = at < 0 ? QByteArray("key") : text.mid(at + 1);
    const QByteArray what = at < 0 ? text : text.left(at);
    const qsizetype colon = what.indexOf(':');
    const QByteArray where = colon < 0 ? what : what.left(colon);
    const QByteArray bytes = colon < 0 ? QByteArray() : what.mid(colon + 1);
    const int size = digitsAlone(bytes) && bytes.size() <= 5 ? bytes.toInt() : 0;
    growth.where = where == "unowned" ? Growth::Unowned : where == "window" ? Growth::InWindow : Growth::None;
    if (colon >= 0) growth.bytes = std::size_t(size);
    growth.at = when == "sum" ? Growth::Sum : Growth::Key;
    if (growth.where == Growth::None || growth.bytes < 16 || growth.bytes > 65536 || (when != "key" && when != "sum"))
        refuseSetting("TANDREL_MONKEY_GROWTH",
                      "\"unowned\" or \"window\", then \":<bytes>\" from 16 to 65536 or nothing (1024), then "
                      "\"@key\" or \"@sum\" or nothing (@key)",
                      text);
    return growth;
}();
// A row whose memory could not be judged fails, unless the run asks for none
// of that verdict (quick runs by hand).
const bool kUnjudgedPasses = [] {
    if (!qEnvironmentVariableIsSet("TANDREL_MONKEY_UNJUDGED")) return false;
    const QByteArray text = qgetenv("TANDREL_MONKEY_UNJUDGED");
    if (text != "1") refuseSetting("TANDREL_MONKEY_UNJUDGED", "\"1\"", text);
    return true;
}();

// How long a row may go without an event finished, or a step after a row
// without giving way to the next (TANDREL_MONKEY_STALL, in seconds), before
// the stall guard, below, fails the run as hung. It is many times the
// longest wait from one event finished to the next (each row prints it) and
// the way from a row's end to the process's end, LeakSanitizer's check
// included, as measured in a sanitizer build (TESTING.md, "The stall guard").
const int kStallSeconds = int(wholeSetting("TANDREL_MONKEY_STALL", 60, 1, 86400));

// A wait put in on purpose after the work of every event of a row, or of one
// event alone (TANDREL_MONKEY_DELAY=<ms>[@<event>], the event counted from 0
// as failures count them): a row slowed as a busy machine slows it, or one
// that hangs, to show that the stall guard fails the second and not the
// first. Or a wait after the rows, where the guard watches too: in Qt Test's
// cleanup after each row (@cleanup), or as the program exits, after Qt Test's
// totals and once main() has returned (@exit).
struct Delay {
    enum Place { None, Event, Cleanup, Exit };
    qint64 ms = 0;
    Place place = None;
    int event = -1;  // with Event: -1 after every event
    bool after(int event) const { return place == Event && (this->event < 0 || this->event == event); }
    void wait() const { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};
const Delay kDelay = [] {
    Delay delay;
    if (!qEnvironmentVariableIsSet("TANDREL_MONKEY_DELAY")) return delay;
    const QByteArray text = qgetenv("TANDREL_MONKEY_DELAY");
    const qsizetype at = text.indexOf('@');
    const QByteArray ms = at < 0 ? text : text.left(at);
    const QByteArray where = at < 0 ? QByteArray() : text.mid(at + 1);
    bool msOk = false, whereOk = true;
    delay.ms = digitsAlone(ms) ? ms.toLongLong(&msOk) : 0;
    delay.place = where == "cleanup" ? Delay::Cleanup : where == "exit" ? Delay::Exit : Delay::Event;
    if (at >= 0 && delay.place == Delay::Event) {
        whereOk = false;
        if (digitsAlone(where)) delay.event = where.toInt(&whereOk);
    }
    if (!msOk || !whereOk || delay.ms < 1 || delay.ms > 86400000)
        refuseSetting("TANDREL_MONKEY_DELAY",
                      "milliseconds from 1 to 86400000, then \"@<event>\" (from 0), \"@cleanup\", \"@exit\" or "
                      "nothing (every event)",
                      text);
    return delay;
}();

// Qt Test stops a test function (here: one row) after five minutes, however
// well it goes. The stall guard judges the rows instead, by their progress,
// so Qt Test's limit is lifted before the tests start (QTEST_FUNCTION_TIMEOUT,
// when set, still wins).
[[maybe_unused]] const bool kTimeLimitLifted = [] {
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return false;
    return qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(INT_MAX));
}();

// The processor time one event may take: several times the slowest event
// measured in each build (TESTING.md, "The monkey"). A busy machine
// stretches even the thread's own time, since it shares cores and caches.
const double kEventMilliseconds = memory::sanitized() ? 10000 : 1000;

// Whether the program's memory levels off over one row, counted in the
// row's own events, so that the row run alone (a one-seed replay, or the row
// named on the command line) measures where the whole run did. The measure
// is the live heap, read where the practice window, with a sum set, is the
// only window on screen (other windows come and go, each with a picture of
// itself, and before its first sum the practice window holds less; TESTING.md,
// "The memory check"): the first time from the row's eighth or its event
// 2,500, whichever comes first, and the last time up to its end. Reading it
// changes nothing, so a row takes the same path measured or not. What the
// program gains between the two readings is growth that would go on; in a
// session, growth that the practice window keeps too. A row without the two
// readings is not judged, and fails for it unless TANDREL_MONKEY_UNJUDGED=1
// asks for no verdict.
//
// What the program keeps in its healthy runs levels off: it does not grow
// with the stretch measured, while a leak does. So the bound is fixed, and
// the stretch long. A session practises only up to its 200th sum, so the
// first reading comes by event 2,500 however long the row: from its eighth,
// a long session row would have no practice between its readings. A bound
// per thousand events would let a row of a million events keep megabytes.
class MemoryWatch {
public:
    // More than twice the most that healthy rows grew by, after the warm-up,
    // from one reading to the other (TESTING.md, "The memory check"; the
    // smallest leaks it catches are in MEASUREMENTS.md).
    static constexpr qint64 kGrowthKilobytes = 512;

    explicit MemoryWatch(qint64 events) : events_(events), from_(std::min<qint64>(events / 8, 2500)) {}

    // After each event, `done` events into the row, in which the fields have
    // taken `keys` keys and the practice window has marked `sums` sums.
    void measure(qint64 done, qint64 keys, qint64 sums) {
        if (done < from_ || !practiceAlone()) return;
        Measure& measure = first_.done < 0 ? first_ : last_;
        measure.done = done;
        measure.keys = keys;
        measure.sums = sums;
        // Qt's cache of drawn pictures fills as the style paints controls in
        // new sizes and states, up to a bound of its own; emptied first, it
        // leaves what nothing bounds. Painting fills it again as needed, so
        // the run takes the same path.
        QPixmapCache::clear();
        measure.kilobytes = memory::liveHeapBytes() / 1024;
    }

    // At the row's end: the growth beyond the bound, if any.
    QString verdict() const {
        if (last_.done < 0) {
            const QString why = QStringLiteral("memory not judged: the practice window was alone on screen %1 from "
                                               "event %2 of %3 on")
                                    .arg(QLatin1String(first_.done < 0 ? "never" : "only once"))
                                    .arg(from_)
                                    .arg(events_);
            if (!kUnjudgedPasses)
                return why + QStringLiteral(" (TANDREL_MONKEY_UNJUDGED=1 runs a row without this verdict)");
            qInfo("%s, and TANDREL_MONKEY_UNJUDGED=1 lets the row pass", qPrintable(why));
            return {};
        }
        const qint64 grown = last_.kilobytes - first_.kilobytes;
        qInfo("live heap: %lld kB after %lld of %lld events, %lld kB after %lld: %lld kB over %lld events, in which "
              "the fields took %lld keys and %lld sums were marked",
              first_.kilobytes, first_.done, events_, last_.kilobytes, last_.done, grown, last_.done - first_.done,
              last_.keys - first_.keys, last_.sums - first_.sums);
        if (grown <= kGrowthKilobytes) return {};
        return QStringLiteral("memory grew by %1 kB from event %2 to event %3, more than %4 kB")
            .arg(grown)
            .arg(first_.done)
            .arg(last_.done)
            .arg(kGrowthKilobytes);
    }

private:
    struct Measure {
        qint64 done = -1;  // events into the row; -1: not measured
        qint64 kilobytes = 0;
        qint64 keys = 0, sums = 0;  // keys taken and sums marked by then
    };

    static bool practiceAlone() {
        const std::vector<Window*> open = Windows::open();
        Window1* practice = Window1::existing();
        return practice && practice->isVisible() && Module1::N >= 1 &&
               std::count_if(open.begin(), open.end(), [](Window* w) { return w->isVisible(); }) == 1;
    }

    qint64 events_;
    qint64 from_;  // the first reading's earliest event
    Measure first_, last_;
};

// The command that runs the test again with the settings it ran with, on
// one seed (or on the seeds it ran), with these arguments.
QString command(std::optional<quint32> seed, const QStringList& arguments) {
    QStringList command{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    for (const char* name : {"LC_ALL", "LANG", "LOCPATH", "TANDREL_MONKEY_GROWTH", "TANDREL_MONKEY_UNJUDGED",
                             "TANDREL_MONKEY_STALL", "TANDREL_MONKEY_DELAY"})
        if (qEnvironmentVariableIsSet(name))
            command << QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
    if (seed) command << QStringLiteral("TANDREL_MONKEY_SEED=%1").arg(*seed);
    command << QStringLiteral("TANDREL_MONKEY_EVENTS=%1").arg(kEvents) << QCoreApplication::applicationFilePath()
            << arguments;
    return command.join(u' ');
}

// The command that runs one row again alone, as the test ran it.
QString replayCommand(const char* function, quint32 seed) {
    return command(seed, {QLatin1String(function)});
}

// Fails the run once it stands still for kStallSeconds, from the warm-up's
// first event until the process ends. In a stretch of events (a seed of the
// warm-up, a row) that is kStallSeconds without an event finished: an event
// that never ends never comes back to the row's own checks. Between and after
// the stretches (Qt Test's cleanup of a row, the steps to the next row or to
// Qt Test's totals, the program's exit) it is a step that has not given way
// to the next one within kStallSeconds: a run that hangs there never prints
// the end that CTest's cases read, and would end only at CTest's limit, with
// no line that names the place. So the guard watches from a thread of its
// own, made at its first use and never ended: it outlives main() and ends
// with the process. It prints the last events done (in a stretch of events)
// and a line that names where the run stood still, with the command that
// runs it again, and ends the run with exit code 1. It judges progress, not
// the row's total time: a row that a busy machine slows ends with its
// verdict, however long it takes. What it prints is made as plain bytes when
// a stretch or step begins and as each event finishes, since it may print it
// while the program's exit takes Qt apart.
class StallGuard {
public:
    // The run's guard, made at the first call and never destroyed.
    static StallGuard& instance() {
        static StallGuard* const guard = new StallGuard;
        return *guard;
    }
    StallGuard(const StallGuard&) = delete;
    StallGuard& operator=(const StallGuard&) = delete;

    // A stretch of events from now on; a failure says
    // "<where>, event <n>: no event finished for <s> s ...; <again>".
    void events(const QString& where, const QString& again) { begin(where, again, true); }
    // After event `event` (counted from 0) and its checks.
    void finished(int event, const QStringList& recent) {
        std::string joined = recent.join(QStringLiteral(" | ")).toStdString();
        const std::lock_guard lock(mutex_);
        next_ = event + 1;
        recent_ = std::move(joined);
        last_ = Clock::now();
    }
    // A step without events from now on, until the next stretch or step; a
    // failure says "<where>: hung there for <s> s ...; <again>".
    void step(const QString& where, const QString& again) { begin(where, again, false); }

private:
    using Clock = std::chrono::steady_clock;

    StallGuard() { std::thread([this] { watch(); }).detach(); }

    void begin(const QString& where, const QString& again, bool events) {
        std::string whereText = where.toStdString(), againText = again.toStdString();
        {
            const std::lock_guard lock(mutex_);
            where_ = std::move(whereText);
            again_ = std::move(againText);
            events_ = events;
            recent_.clear();
            next_ = 0;
            last_ = Clock::now();
            armed_ = true;
        }
        wake_.notify_one();
    }

    void watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            const Clock::time_point due = last_ + std::chrono::seconds(kStallSeconds);
            if (Clock::now() >= due) fail();
            wake_.wait_until(lock, due);
        }
    }

    [[noreturn]] void fail() {
        std::fflush(stderr);
        if (events_)
            std::printf("last events: %s\nFAIL!  : %s, event %d: no event finished for %d s (a row's limit, "
                        "TANDREL_MONKEY_STALL); %s\n",
                        recent_.c_str(), where_.c_str(), next_, kStallSeconds, again_.c_str());
        else
            std::printf("FAIL!  : %s: hung there for %d s (TANDREL_MONKEY_STALL); %s\n", where_.c_str(), kStallSeconds,
                        again_.c_str());
        std::fflush(stdout);
        std::_Exit(1);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool armed_ = false;  // from the first stretch on
    bool events_ = false;  // a stretch of events, not a step
    Clock::time_point last_;  // the stretch's or step's start, or its last event finished
    int next_ = 0;  // the event under way
    std::string where_, again_;
    std::string recent_;  // the last events done, as a failure lists them
};

// The command that runs the whole test again as it ran, as the lines of its
// warm-up and of what follows the rows give it.
QString runAgain() {
    return QStringLiteral("again: ") + command(kSeed, QCoreApplication::arguments().mid(1));
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // What follows the rows, where the stall guard watches as well.
    void cleanup() {
        if (kDelay.place == Delay::Cleanup) kDelay.wait();
    }
    void cleanupTestCase() {
        stallGuard_.step(QStringLiteral("MonkeyTest::cleanupTestCase() after the last row, before Qt Test's totals"),
                         runAgain());
    }
    // The pupil may quit, and the program is started again.
    void run_data() { seeds(); }
    void run() { pressAnything(Pupil::MayQuit, "run"); }
    // One practice session, the practice window living through the row.
    void session_data() { seeds(); }
    void session() { pressAnything(Pupil::Stays, "session"); }

private:
    static void seeds();
    void pressAnything(Pupil pupil, const char* function);

    StallGuard& stallGuard_ = StallGuard::instance();
};

void MonkeyTest::initTestCase() {
    // A run under a language setting proves nothing in a locale that was not
    // really loaded: the C library would still be in "C".
    if (locales::requested()) locales::verifyLoaded();
    // What the program keeps from its first use of things (Qt's print
    // support, fonts, the style's kept pictures, the program's pictures) is in
    // place before the first row, put there by the monkey on seeds of its
    // own, so that a row run alone measures as it does after others (what it
    // changes: MEASUREMENTS.md, "The memory check"). A row of fewer than 1,000
    // events, which meets less, is warmed up by as many events a seed as it
    // has: a quick row of a few events by hand, or one of
    // tst_monkey_settings, need not wait for 4,000.
    const QString again = runAgain();
    for (const quint32 seed : {1u, 2u, 3u, 4u}) {
        stallGuard_.events(QStringLiteral("MonkeyTest::initTestCase() the warm-up's seed %1").arg(seed), again);
        Monkey monkey(seed, seed % 2 ? Pupil::MayQuit : Pupil::Stays, Growth{});
        QStringList recent;
        for (int i = 0; i < std::min(kEvents, 1000); ++i) {
            monkey.startedAgain();
            recent << monkey.event();
            if (recent.size() > 12) recent.removeFirst();
            stallGuard_.finished(i, recent);
        }
    }
    stallGuard_.step(QStringLiteral("MonkeyTest::initTestCase() after the warm-up"), again);
}

void MonkeyTest::seeds() {
    QTest::addColumn<quint32>("seed");
    const std::vector<quint32> seeds = kSeed ? std::vector<quint32>{*kSeed} : std::vector<quint32>{11, 2024, 90210, 314159};
    for (const quint32 seed : seeds) QTest::addRow("seed %u", seed) << seed;
}

void MonkeyTest::pressAnything(Pupil pupil, const char* function) {
    QFETCH(quint32, seed);
    // Printed first, so that a crash or a run out of time has it too.
    const QString replay = replayCommand(function, seed);
    qInfo("alone: %s", qPrintable(replay));
    const QString row = QStringLiteral("MonkeyTest::%1(%2) seed %3")
                            .arg(QLatin1String(function), QLatin1String(QTest::currentDataTag()))
                            .arg(seed);
    const QString again = QStringLiteral("alone: ") + replay;
    stallGuard_.events(row, again);
    const auto after = qScopeGuard([&] {
        stallGuard_.step(row + QStringLiteral(", after the row (Qt Test's cleanup of it, and on to the next)"), again);
    });
    QElapsedTimer sinceFinished;  // since the last event finished, or the row started
    sinceFinished.start();
    Monkey monkey(seed, pupil, kGrowth);
    monkey.launch();
    MemoryWatch memoryWatch(kEvents);
    QStringList recent;
    QSet<QString> windowsSeen;
    int restarts = 0, mostSums = 0;
    int lastSumAt = 0;  // the event that first set a run's 200th sum, the last a run holds
    double slowest = 0;  // the most processor time an event took
    qint64 longestWait = 0;  // the longest time, in all, from one event finished to the next
    const auto fail = [&](int event, const QString& problem) {
        qWarning("last events: %s", qPrintable(recent.join(QStringLiteral(" | "))));
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3; alone: %4").arg(seed).arg(event).arg(problem, replay)));
    };
    for (int i = 0; i < kEvents; ++i) {
        if (monkey.startedAgain()) ++restarts;  // the pupil quit
        for (Window* w : Windows::open()) windowsSeen.insert(w->objectName());
        mostSums = std::max(mostSums, Module1::N);
        const double start = threadMilliseconds();
        const QString done = monkey.event();
        const double ms = threadMilliseconds() - start;
        if (kDelay.after(i)) kDelay.wait();
        slowest = std::max(slowest, ms);
        recent << done;
        if (recent.size() > 12) recent.removeFirst();
        QString problem = monkey.check();
        if (problem.isEmpty() && ms > kEventMilliseconds)
            problem = QStringLiteral("%1 ms of work for one event").arg(ms, 0, 'f', 0);
        if (!problem.isEmpty()) return fail(i, problem);
        memoryWatch.measure(i + 1, monkey.keysTaken, monkey.sumsMarked);
        if (Module1::N == 200 && lastSumAt == 0) lastSumAt = i + 1;
        stallGuard_.finished(i, recent);
        longestWait = std::max(longestWait, sinceFinished.restart());
    }
    if (const QString problem = memoryWatch.verdict(); !problem.isEmpty()) return fail(kEvents - 1, problem);
    QStringList seen = windowsSeen.values();
    seen.sort();
    qInfo("seed %u: %d events, %d restarts, up to %d sums, %d handed back by a guide (%d by substitution), slowest "
          "event %.1f ms of processor time, %lld ms from one event finished to the next at most, windows %s; %s",
          seed, kEvents, restarts, mostSums, monkey.handedBack, monkey.substituted, slowest, longestWait,
          qPrintable(seen.join(u' ')),
          qPrintable(lastSumAt == 0 ? QStringLiteral("no 200th sum")
                                    : QStringLiteral("200th sum at event %1").arg(lastSumAt)));
}

// Qt Test stops printing messages after 2,000 of them, and the platform's and
// Qt Test's own warnings (at a popup, at a key that no control takes) reach
// that in a long run (TESTING.md, "The monkey"): the later rows' lines, the
// command that runs a row alone among them, would go unprinted.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    MonkeyTest test;
    QStringList arguments = QCoreApplication::arguments();
    arguments.insert(1, QStringLiteral("0"));
    arguments.insert(1, QStringLiteral("-maxwarnings"));
    // A wait put in as the program exits comes after main() has returned and
    // the test and the application are gone.
    if (kDelay.place == Delay::Exit) std::atexit([] { kDelay.wait(); });
    const int failed = QTest::qExec(&test, arguments);
    StallGuard::instance().step(QStringLiteral("MonkeyTest after Qt Test's totals, as the program exits"), runAgain());
    return failed;
}

#include "tst_monkey.moc"
