// The opening of the elimination guide: the sum it was opened on, the first
// instructions, and the letters of the unknowns beside step 2's fields.
#include "guide/Guide1.h"

void Guide1::Event_Open() {
    const QString& v1 = sum_.v1;
    const QString& v2 = sum_.v2;
    label("Equ1").SetText(sum_.eq1 + QStringLiteral(" .......... (1)"));
    label("Equ2").SetText(sum_.eq2 + QStringLiteral(" .......... (2)"));
    label("DecimalText").SetText(QStringLiteral("If either both the coefficients of ") + v1 +
                                 QStringLiteral(" or both the coefficients of ") + v2 +
                                 QStringLiteral(" are numerically equal, click OK. If not, enter the factor(s) to "
                                                "make either the coefficients of ") +
                                 v1 + QStringLiteral(" or the coefficients of ") + v2 +
                                 QStringLiteral(" numerically equal."));
    // The worked example always uses -8 and 8, with the ordinary minus.
    label("DecimalText2").SetText(QStringLiteral("Consider the terms -8") + v1 + QStringLiteral(" and 8") + v1 +
                                  QStringLiteral(". The coefficients of ") + v1 +
                                  QStringLiteral(", -8 and 8 are numerically equal."));
    label("AdviceText").SetText(
        QStringLiteral("To multiply an equation by a number, key in the number. Otherwise leave it blank."));
}

void Guide1::StaticTextx_Open() { label("StaticTextx").SetText(sum_.v1); }

void Guide1::StaticTexty_Open() { label("StaticTexty").SetText(sum_.v2); }
