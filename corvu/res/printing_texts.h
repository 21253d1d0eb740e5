#pragma once

/// The numbers of the texts of drawing and printing.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "corvu/res/texts/printing.def"
#undef ORVIK_TEXT
};
