#include "state/Values.h"
