#pragma once

/// The numbers of the model's texts.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "mirel/res/texts/model.def"
#undef ORVIK_TEXT
};
