#pragma once

/// The numbers of the calculator's texts.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "corvu/res/texts/calc.def"
#undef ORVIK_TEXT
};
