#include /* note */ "practice/Window1.h"
