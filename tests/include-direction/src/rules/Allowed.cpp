// Includes a widget-free file may make, in every form: none is a fault.
#include "Sum.h"
#include <rules/Sum.h>
#include "rules/ForWidgetsOnly.h"
#  include "../state/Values.h"
#include /* note */ "base/numbers.h"
#include <QString>
#include <QtCore/QDate>
