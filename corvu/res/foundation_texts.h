#pragma once

/// The numbers of the foundation's texts.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "corvu/res/texts/foundation.def"
#undef ORVIK_TEXT
};
