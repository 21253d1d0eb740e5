#pragma once

/// The numbers of the texts of the workbench's dialogs.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "mirel/res/texts/dialogs.def"
#undef ORVIK_TEXT
};
