#pragma once
// Putting a known value into an equation, without widgets: the coefficient
// texts both guides write, the rows of the substituted equation, and
// everything the substitution guide works out as it opens (the equation that
// lacks an unknown gives the first unknown, which goes into the other one).
// guide/Guide2Opening.cpp writes the opening into the window; Guide1 lays out
// its own substitution with the same rows.
#include "rules/StepRules.h"

namespace guide {

// --- coefficient texts ------------------------------------------------------------

// A coefficient written before its letter shows no 1 and a bare minus for
// -1. True when a "1" was dropped.
bool dropOne(QString& coefficient);

// A second coefficient with a blank after its sign and no 1: "+3" gives
// "+ 3", "-1" (or a bare "-") gives "- ", "+1" gives "+ ".
QString spacedSecond(const QString& coefficient);

// --- the rows of a substituted equation ------------------------------------------------

// The equation a·v1 + b·v2 with a known value put in for one unknown: the
// second one (`secondKnown`, its term stands second) or the first. `a` and
// `b` are the coefficients' texts as shown (dropOne, spacedSecond), `k` the
// known value's text and `BbsA` the known term (knownTerm).
struct SubstitutionRows {
    QString withValue;    // the value in brackets: "2x + 3(2) ="
    QString withProduct;  // the known term worked out: "2x + 6 ="
    QString unknownTerm;  // the term still to find, alone: "2x ="
};
SubstitutionRows substitutionRows(const QString& a, const QString& b, const QString& k, const QString& BbsA,
                                  const QString& v1, const QString& v2, bool secondKnown);

// --- the substitution guide's opening ------------------------------------------------

namespace substitution {

// Everything the substitution guide shows and expects, worked out once when
// it opens on a sum with a zero coefficient.
struct Opening {
    // The equation that lacks an unknown and the unknown it gives.
    QString from;       // "From Eq (1)," or "From Eq (2),"
    QString term;       // the unknown's term and " =": "3y ="
    QString constant;   // the equation's constant
    QString letter;     // the unknown found first
    bool secondFirst = false;  // it is the sum's second unknown
    QString advice;
    // A coefficient "1" was left out, so "(Answer)" stands beside the
    // constant unless an entry is needed after all.
    bool oneDropped = false;
    // The unknown must be keyed in: its coefficient is not 1, or the
    // constant has more than two decimals. Then `note` is the note on decimals.
    bool entryNeeded = false;
    Note note = Note::Empty;

    // The rows of the other equation, with the value put in.
    QString put;            // "Put y = 2 in Eq (2),"
    SubstitutionRows rows;
    QString otherConstant;  // the other equation's constant
    QString otherLetter;    // the unknown still to find and " ="
    QString rightSide;      // the constant and " ..." until the term is moved

    WorkingValues work;
};

// The sum's coefficient texts are shown without a 1 (dropOne); the sum keeps
// its own, so that an opening on the same sum is like the first.
Opening open(const Sum& sum);

}  // namespace substitution

}  // namespace guide
