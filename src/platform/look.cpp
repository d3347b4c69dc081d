#include "platform/look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace platform {

void useProgramLook() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace platform
