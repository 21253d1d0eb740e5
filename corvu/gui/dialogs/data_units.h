#pragma once

// Everything that a dialog needs to bind its variables.

#include "corvu/gui/dialogs/check_data_unit.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/gui/dialogs/int_data_units.h"
#include "corvu/gui/dialogs/quantity_data_unit.h"
#include "corvu/gui/dialogs/real_data_units.h"
#include "corvu/gui/dialogs/text_data_units.h"
