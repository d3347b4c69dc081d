#include "state/Module1.h"

namespace Module1 {

void AverageSums() {}

}  // namespace Module1
