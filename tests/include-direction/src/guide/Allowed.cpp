// Includes in the right direction, in every form: none is a fault.
#include "Guide.h"
#include <practice/Practice.h>
#  include "platform/Base.h"
#include "platform/Widgets.h"
#include "rules/ForWidgetsOnly.h"
	#include"../state/Values.h"
#include <QString>
#include <QtWidgets/QWidget>
