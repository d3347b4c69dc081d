#pragma once
// The language settings the test build compiles (TANDREL_TEST_LOCALES in
// tests/CMakeLists.txt), which CTest names in LC_ALL, and the check that a
// run under one of them is really in it.

#include <QString>

namespace locales {

// The locale this run is under, as rows name it: LC_ALL without its
// encoding ("C", "fr_FR", "ja_JP").
QString runLocale();

// What a locale gives once loaded: the C library's decimal point and group
// separator (the group separator shows that the locale was really loaded
// where its point is the same as "C"'s), Qt's decimal point, and the
// separator the program writes and accepts. Qt's Arabic separator (U+066B)
// belongs with Arabic-Indic digits; the program writes ASCII digits, and
// keeps the point.
struct Setting {
    const char* name;
    const char* cPoint;
    const char* cGroup;
    const char16_t* qtPoint;
    const char16_t* separator;
};

// The compiled setting that LC_ALL names; nullptr under "C" or any other.
const Setting* current();

// Whether LC_ALL names a language setting other than "C", so that the run
// means to be under it.
bool requested();

// What a test under a language setting checks first (it proves nothing
// otherwise): LC_ALL names a compiled locale, and the C library's letters and
// numbers and Qt's decimal point follow it. A locale the C library could not load (a
// missing or wrong LOCPATH) leaves "C"'s "." in place, and this fails the
// test. Call it from initTestCase.
void verifyLoaded();

}  // namespace locales
