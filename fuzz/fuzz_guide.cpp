// A whole guide driven by fuzzed entries and presses, on keyed-in pairs of
// small coefficients (zeros and decimals among them), with the practice
// window answered, moved on to the next sum or asked for Guide Me again in
// between: nothing fails or divides by zero; a guide's "Done" marks only the
// sum it was opened on, and marks it right with its exact answers; no sum is
// marked twice; what the practice window expects of a sum never changes, nor
// does a guide's step change the practice window's current sum; and a
// finished guide stays finished until it closes.
#include "fuzzing.h"
#include "practice.h"

#include "guide/Guide1.h"
#include "guide/Guide2.h"
#include "guide/HandBack.h"
#include "base/numbers.h"
#include "practice/Window1.h"
#include "rules/StepRules.h"
#include "state/Module1.h"

#include <QHash>
#include <QPointer>
#include <QTest>

namespace {

using platform::Window;

// What is watched in one input, which starts on a fresh practice window.
struct Watch {
    QHash<int, int> marks;         // how often each sum was marked
    QHash<int, QString> expected;  // each sum's expected answers, as first set
    int markedNow = 0;             // the sum the last push of OK marked
};
Watch watch;

// Counts the markings of the practice window's OK.
void watchMarking(Window1& w) {
    watch = Watch{};
    platform::PushButton& ok = w.button("OKButton");
    ok.Action = [mark = ok.Action] {
        Module1::R = 0;
        mark();
        if (Module1::R == 0) return;
        if (++watch.marks[Module1::N] > 1) fuzzing::fail(QStringLiteral("sum %1 marked twice").arg(Module1::N));
        watch.markedNow = Module1::N;
    };
}

void rememberExpected() {
    const Window1* w = Window1::existing();
    if (w && w->button("OKButton").Visible() && !watch.expected.contains(Module1::N))
        watch.expected.insert(Module1::N, Module1::Ans1s[Module1::N] + u'|' + Module1::Ans2s[Module1::N]);
}

void checkExpected() {
    for (auto it = watch.expected.cbegin(); it != watch.expected.cend(); ++it)
        if (Module1::Ans1s[it.key()] + u'|' + Module1::Ans2s[it.key()] != it.value())
            fuzzing::fail(QStringLiteral("the expected answers of sum %1 changed").arg(it.key()));
}

QString pick(fuzzing::Bytes& bytes, const QStringList& from) { return from.at(bytes.byte() % from.size()); }

// The first of `from` without bytes, else the one the next byte picks.
QString pick(fuzzing::Bytes* bytes, const QStringList& from) { return bytes ? pick(*bytes, from) : from.first(); }

// A pair keyed in and OK pressed; true when it became the current sum. Half
// the pairs are sums worth a guide's while (answers the working to four
// decimals cuts to another value, nothing to move, the 1000 rule, a
// coefficient of 1 or -1), the others are made up of small numbers.
bool keyInPair(Window1& w, fuzzing::Bytes& bytes) {
    static const QList<QStringList> sums = {
        {"0", "3", "1", "8", "-3", "0"},    {"3", "0", "1", "-3", "8", "0"},      {"0", "3", "1", "1", "999", "0"},
        {"3", "0", "1", "999", "1", "0"},   {"102", "1", "154", "1", "1", "2"},   {"1", "102", "154", "1", "1", "2"},
        {"101", "0", "152", "1", "1", "3"}, {"0", "101", "152", "1", "1", "3"},   {"3", "2", "4", "5", "2", "4"},
        {"2", "3", "4", "2", "5", "4"},     {"2", "3", "12", "4", "5", "22"},     {"51", "1", "77", "50", "-1", "75"},
        {"7", "2", "1", "1", "6", "2"},     {"-1", "-5", "20", "1", "1", "-2.4"}, {"7", "2", "1200", "3", "0", "500"},
        {"0", "3", "0", "2", "3", "10"},    {"0", "3", "6", "2", "0", "5"},       {"0", "", "2.345", "1", "1", "5"},
        {"2", "3", "6", "4", "-5", "12"},   {"4", "2", "2", "2", "-1", "4"},      {"0", "6", "7.81", "1", "1", "3"},
    };
    static const QStringList coefficients = {"0",  "1",   "-1", "2",   "-2",   "3",  "-3",  "5",  "0.5", "-0.5",
                                             "1.5", "7",  "-4", "10",  "0.25", "8",  "101", "102", "999", "-6"};
    static const QStringList constants = {"0", "1", "-1", "2", "4", "6", "12", "-7", "0.5", "2.4", "152", "154",
                                          "20", "-3.25", "100", "9"};
    const char* names[] = {"EditField2", "EditField3", "EditField4", "EditField5", "EditField6", "EditField7"};
    const uint8_t kind = bytes.byte();
    const QStringList sum = kind < 128 ? sums.at(kind % sums.size()) : QStringList();
    for (int i = 0; i < 6; ++i) {
        QString text = !sum.isEmpty() ? sum[i] : i % 3 == 2 ? pick(bytes, constants) : pick(bytes, coefficients);
        if (i % 3 == 1 && !text.isEmpty() && !text.startsWith(u'-') && !text.startsWith(u'+')) text.prepend(u'+');
        w.field(names[i]).SetText(text);
    }
    w.button("EqButton").Push();
    rememberExpected();
    return w.button("OKButton").Visible();
}

Window* openGuide() {
    for (Window* g : {static_cast<Window*>(Guide1::existing()), static_cast<Window*>(Guide2::existing())})
        if (g && g->isVisible() && !g->isClosing()) return g;
    return nullptr;
}

const guide::WorkingValues& workOf(Window& g) {
    if (auto* elimination = dynamic_cast<Guide1*>(&g)) return elimination->working();
    return static_cast<Guide2&>(g).working();
}

int sumOf(Window& g) {
    if (auto* elimination = dynamic_cast<Guide1*>(&g)) return elimination->openedOn();
    return static_cast<Guide2&>(g).openedOn();
}

// The current step's entry and its OK: the entry the guide expects without
// `bytes`, else one that the bytes pick from the guide's other values and
// wild entries.
void enterStep(Window& g, fuzzing::Bytes* bytes) {
    const guide::WorkingValues& work = workOf(g);
    const int n = sumOf(g);
    const auto shown = [&g](const char* name) {
        const platform::Control* c = g.find(QString::fromLatin1(name));
        return c && c->Visible();
    };
    const auto put = [&g](const char* field, const QString& text) { g.field(field).SetText(text); };
    const QStringList wild = {"", "-", "0", "1", "2", "-3", "0.5", "12", "1.50", "2.000", "0.33", "-333"};
    auto* elimination = dynamic_cast<Guide1*>(&g);
    const char* button = nullptr;
    if (elimination && shown("PushButton2")) {
        // Each equation times the other's first coefficient eliminates the first unknown.
        const QStringList factors = {platform::Str(Module1::A2[n]), "", "2", "-1", "3", "0", "+", "-2", "0.5", "-4"};
        put("EditField1", pick(bytes, factors));
        put("EditField2", pick(bytes, QStringList{platform::Str(Module1::A1[n])} + factors.mid(1)));
        button = "PushButton2";
    } else if (elimination && shown("PushButton3")) {
        const elimination::CombinedTexts& t = elimination->combinedTexts();
        const bool second = shown("EditFieldy");
        put(second ? "EditFieldy" : "EditFieldx", pick(bytes, {second ? t.FinalB1S : t.FinalA1S,
                                                               second ? t.FinalB2S : t.FinalA2S, wild[1], "7"}));
        put("EditFieldc", pick(bytes, {t.FinalC1S, t.FinalC2S, "", "3"}));
        button = "PushButton3";
    } else if (shown(elimination ? "PushButton4" : "PushButton2")) {
        if (shown("Ans1EditField"))
            put("Ans1EditField", pick(bytes, {work.FirstAns1, work.FirstExact, work.LongAns1, pick(bytes, wild)}));
        button = elimination ? "PushButton4" : "PushButton2";
    } else if (shown(elimination ? "PushButton9" : "PushButton3")) {
        put("Ans1EditField2", pick(bytes, {work.FirstAns1, work.FirstExact, work.LongAns1, pick(bytes, wild)}));
        button = elimination ? "PushButton9" : "PushButton3";
    } else if (elimination && shown("PopupMenu1") && elimination->popup("PopupMenu1").Enabled() &&
               elimination->popup("PopupMenu1").ListIndex() == 0) {
        elimination->popup("PopupMenu1").SetListIndex(bytes ? 1 + bytes->byte() % 2 : 1);
    } else if (shown("PushButton6")) {
        put("EditField3", pick(bytes, {guide::expectedMovedTerm(work.BbsA, work.EField3, QString()), work.BbsA,
                                       pick(bytes, wild)}));
        button = "PushButton6";
    } else if (shown("PushButton7")) {
        // The final answer where its label is bare or nothing was moved, else the right-hand side.
        const bool finalRow =
            guide::isBare(g.label("StaticText11").Text(), Module1::V1[n], Module1::V2[n]) || work.EField3 == 0;
        put("EditField4", pick(bytes, {finalRow ? work.SecondAns2 : work.LongSecondAns1, work.SecondExact,
                                       finalRow ? work.LongSecondAns1 : work.SecondAns2, pick(bytes, wild)}));
        button = "PushButton7";
    } else if (shown("PushButton8")) {
        put("EditField5", pick(bytes, {work.SecondAns2, work.SecondExact, pick(bytes, wild)}));
        button = "PushButton8";
    } else if (elimination && shown("PushButton5")) {
        // Last: after a skipped move it stays on view beside the final answer's row.
        button = "PushButton5";
    }
    if (button) QTest::mouseClick(&g.button(button), Qt::LeftButton);
}

// A key into one of the guide's fields on view.
void typeKey(Window& g, uint8_t code) {
    std::vector<platform::TextField*> fields;
    for (platform::Control* c : g.controls_in_order())
        if (auto* f = dynamic_cast<platform::TextField*>(c); f && f->Visible()) fields.push_back(f);
    if (fields.empty()) return;
    platform::TextField& f = *fields[code % fields.size()];
    f.SetFocus();
    static const QString printable = QStringLiteral("0123456789.+-?x");
    switch ((code >> 4) % 4) {
    case 0: QTest::keyClick(&f, Qt::Key_Return); break;
    case 1: QTest::keyClick(&f, Qt::Key_Backspace); break;
    default: QTest::keyClick(&f, printable.at(code % printable.size()).toLatin1()); break;
    }
}

// "Done" or "Exit Guide": a hand-back marks the guide's own sum, only when
// the guide is finished, and marks it right.
void pressDone(Window& g) {
    const int sum = sumOf(g);
    const bool finished = guide::isFinished(g);
    const bool awaits = guide::awaitsAnswers(sum);
    watch.markedNow = 0;
    QTest::mouseClick(&g.button("PushButton1"), Qt::LeftButton);
    const int marked = watch.markedNow;
    if (marked != 0 && marked != sum)
        fuzzing::fail(QStringLiteral("a guide on sum %1 marked sum %2").arg(sum).arg(marked));
    if (marked != 0 && !finished) fuzzing::fail(QStringLiteral("an unfinished guide marked sum %1").arg(sum));
    if (finished && awaits && marked != sum)
        fuzzing::fail(QStringLiteral("a finished guide handed nothing to sum %1").arg(sum));
    if (marked != 0 && (Module1::r1[marked] != Module1::Tik || Module1::r2[marked] != Module1::Tik))
        fuzzing::fail(QStringLiteral("sum %1 finished in its guide was marked wrong").arg(marked));
}

// The practice window's current sum, which no guide's step may change.
QString currentSum() {
    return QStringList{Module1::As1, Module1::Bs1, Module1::As2, Module1::Bs2, QString::number(Module1::Con1),
                       QString::number(Module1::Con2), QString::number(Module1::N)}
        .join(u'|');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::deliverPendingEvents();
    fuzzing::Bytes bytes(data, size);
    Window1& w = fuzzing::startedAfresh(3);
    watchMarking(w);
    if (!keyInPair(w, bytes)) return 0;
    w.button("GuideButton").Push();

    QPointer<Window> finished;  // a guide seen finished, which must stay so while open
    // After every action: no guide's step changed the practice window's
    // current sum, a finished guide is still finished, and every sum still
    // expects what it was set with.
    const auto checkAfter = [&finished](bool guideAction, const QString& before) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (guideAction && currentSum() != before)
            fuzzing::fail(QStringLiteral("a guide's step changed the current sum: ") + before + QStringLiteral(" -> ") +
                          currentSum());
        if (finished && !finished->isClosing() && !guide::isFinished(*finished))
            fuzzing::fail(QStringLiteral("a finished guide on sum %1 is no longer finished").arg(sumOf(*finished)));
        if (Window* open = openGuide(); open && guide::isFinished(*open)) finished = open;
        checkExpected();
    };

    int actions = 0;
    while (!bytes.empty() && actions++ < 80) {
        const uint8_t op = bytes.byte();
        Window* g = openGuide();
        const QString before = currentSum();
        switch (op % 12) {
        case 0:
        case 1:
        case 2:
            if (g) typeKey(*g, bytes.byte());
            break;
        case 3:
        case 4:
            // One to eight steps done right.
            for (int step = 0; g && step <= op / 12 % 8 && openGuide() == g; ++step) enterStep(*g, nullptr);
            break;
        case 5:
            if (g) enterStep(*g, &bytes);
            break;
        case 6:
            if (auto* elimination = dynamic_cast<Guide1*>(g)) {
                platform::PopupMenu& choice = elimination->popup("PopupMenu1");
                if (choice.Visible() && choice.Enabled()) choice.SetListIndex(bytes.byte() % 3);
            }
            break;
        case 7:
            if (g) QTest::keyClick(g, Qt::Key_Return);
            break;
        case 8:
            if (g) pressDone(*g);
            break;
        case 9:
            if (w.button("OKButton").Visible()) {
                const bool right = bytes.byte() & 1;
                w.field("Answer1").SetText(right ? Module1::Ans1s[Module1::N] : QStringLiteral("7"));
                w.field("Answer2").SetText(right ? Module1::Ans2s[Module1::N] : QStringLiteral("7"));
                w.button("OKButton").Push();
            }
            break;
        case 10:
            if (w.button("ContinueButton").Visible()) {
                w.button("ContinueButton").Push();
                keyInPair(w, bytes);
            }
            break;
        case 11:
            if (w.button("GuideButton").Visible() && w.button("GuideButton").Enabled()) w.button("GuideButton").Push();
            break;
        }
        checkAfter(g && op % 12 <= 8, before);
    }

    // The bytes used up: the open guide worked on to its end as it expects
    // (after a skipped move, with the other equation chosen once more, which
    // shows step 4's OK again); then Return and every step's button on view,
    // which leave a finished guide as it is; and "Done".
    bool choseAgain = false;
    for (int step = 0; step < 12; ++step) {
        Window* g = openGuide();
        if (!g || guide::isFinished(*g)) break;
        const QString before = currentSum();
        auto* elimination = dynamic_cast<Guide1*>(g);
        platform::PopupMenu* choice = elimination ? &elimination->popup("PopupMenu1") : nullptr;
        if (choice && !choseAgain && choice->Enabled() && g->button("PushButton7").Visible()) {
            choice->SetListIndex(3 - choice->ListIndex());
            choseAgain = true;
        }
        enterStep(*g, nullptr);
        checkAfter(true, before);
    }
    if (Window* g = openGuide()) {
        const QString before = currentSum();
        QTest::keyClick(g, Qt::Key_Return);
        checkAfter(true, before);
        for (const char* name : {"PushButton2", "PushButton3", "PushButton4", "PushButton9", "PushButton5",
                                 "PushButton6", "PushButton7", "PushButton8"}) {
            if (platform::Control* c = g->find(QString::fromLatin1(name)); c && c->Visible())
                QTest::mouseClick(&g->button(QString::fromLatin1(name)), Qt::LeftButton);
            checkAfter(true, before);
        }
        pressDone(*g);
        checkAfter(false, QString());
    }
    return 0;
}
