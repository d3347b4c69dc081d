// The program's main stands above every folder.
#include "practice/Window1.h"
