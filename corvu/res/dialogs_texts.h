#pragma once

/// The numbers of the texts of the dialogs and controls.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "corvu/res/texts/dialogs.def"
#undef ORVIK_TEXT
};
