#include /* note */ "presentation/Colours.h"
