#include "tutorial/Tutorial.h"

namespace tutorial {

void showFirstPage() {}
void showLastPage() {}

}  // namespace tutorial
