/*
 * Each getter keeps its picture in its own function-local static cache, loaded through
 * platform::loadPicture while that cache is null; a failed load leaves it null, so the next call
 * reads the file again.
 */
#include "presentation/Pictures.h"

#include "platform/pictures.h"

namespace Pictures {

namespace {

QPixmap cached(QPixmap& cache, const char* fileName) {
    if (cache.isNull()) cache = platform::loadPicture(QString::fromUtf8(fileName));
    return cache;
}

}  // namespace

// One expansion defines one getter with its own static cache.
#define TANDREL_PICTURE(getter, fileName) \
    QPixmap getter() {                    \
        static QPixmap cache;             \
        return cached(cache, fileName);   \
    }

TANDREL_PICTURE(colour1, "colour1")
TANDREL_PICTURE(colour2, "colour2")
TANDREL_PICTURE(colour3, "colour3")
TANDREL_PICTURE(colour4, "colour4")
TANDREL_PICTURE(colour5, "colour5")
TANDREL_PICTURE(colour6, "colour6")
TANDREL_PICTURE(bomb, "Bomb")
TANDREL_PICTURE(star, "Star.pict")
TANDREL_PICTURE(Medal, "Medal.pict")
TANDREL_PICTURE(Cup, "Cup")
TANDREL_PICTURE(TDicon, "TDicon.jpg")
TANDREL_PICTURE(TDBack4, "TD Back4")

#undef TANDREL_PICTURE

}  // namespace Pictures
