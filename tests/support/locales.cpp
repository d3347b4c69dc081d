/*
 * Reads LC_ALL to find which compiled setting the run is under. It then checks, through the C
 * library and Qt, that the locale really took effect.
 */
#include "support/locales.h"

#include <QByteArray>
#include <QLocale>
#include <QTest>
#include <clocale>

namespace locales {

namespace {

// Names must match LC_ALL exactly, encoding included. A locale without a row here makes current()
// return nullptr, so verifyLoaded fails under it.
const Setting kSettings[] = {
    {"de_DE.UTF-8", ",", ".", u",", u","},
    {"fr_FR.UTF-8", ",", "\u202F", u",", u","},
    {"en_GB.UTF-8", ".", ",", u".", u"."},
    {"ar_EG.UTF-8", ".", ",", u"\u066B", u"."},
    {"es_ES.UTF-8", ",", ".", u",", u","},
    {"tr_TR.UTF-8", ",", ".", u",", u","},
    {"fa_IR.UTF-8", ".", ",", u"\u066B", u"."},
    {"ja_JP.UTF-8", ".", ",", u".", u"."},
    {"zh_TW.UTF-8", ".", ",", u".", u"."},
    {"zh_CN.UTF-8", ".", ",", u".", u"."},
};

}  // namespace

// Keeps only the part before the first dot, so "de_DE.UTF-8" gives "de_DE".
QString runLocale() { return QString::fromLatin1(qgetenv("LC_ALL")).section(u'.', 0, 0); }

const Setting* current() {
    const QByteArray name = qgetenv("LC_ALL");
    for (const Setting& s : kSettings)
        if (name == s.name) return &s;
    return nullptr;
}

bool requested() {
    const QByteArray name = qgetenv("LC_ALL");
    return !name.isEmpty() && name != "C" && name != "C.UTF-8" && name != "POSIX";
}

void verifyLoaded() {
    const Setting* setting = current();
    QVERIFY2(setting, "run under a compiled locale: LOCPATH=build/locales LC_ALL=de_DE.UTF-8 (see tests/CMakeLists.txt)");
    // setlocale with nullptr only queries. Comparing the LC_CTYPE name with LC_ALL shows the
    // character category was loaded, not just the numeric one.
    QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), qgetenv("LC_ALL"));  // its letters as well
    const lconv* c = std::localeconv();
    QCOMPARE(QByteArray(c->decimal_point), QByteArray(setting->cPoint));
    QCOMPARE(QByteArray(c->thousands_sep), QByteArray(setting->cGroup));
    // Qt's point comes from QLocale::system(), so it is checked apart from the C library's. Under
    // ar_EG the two differ by design.
    QCOMPARE(QLocale::system().decimalPoint(), QString::fromUtf16(setting->qtPoint));
}

}  // namespace locales
