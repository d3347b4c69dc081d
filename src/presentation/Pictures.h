#pragma once
// The program's twelve pictures, each read once from the resources folder by
// its exact file name the first time it is asked for. A picture that cannot
// be read comes back null, and the next call tries again.
#include <QPixmap>

namespace Pictures {

QPixmap colour1();
QPixmap colour2();
QPixmap colour3();
QPixmap colour4();
QPixmap colour5();
QPixmap colour6();
QPixmap bomb();
QPixmap star();
QPixmap Medal();
QPixmap Cup();
QPixmap TDicon();
QPixmap TDBack4();

}  // namespace Pictures
