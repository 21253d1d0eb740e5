#pragma once

/// The numbers of the views' texts.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "mirel/res/texts/views.def"
#undef ORVIK_TEXT
};
