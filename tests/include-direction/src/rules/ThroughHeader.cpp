// Right in itself: the fault is the header's.
#include "rules/ThroughHeader.h"
