#include "state/Module1.h"

namespace Module1 {

void ChallengingSums() {}

}  // namespace Module1
