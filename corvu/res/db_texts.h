#pragma once

/// The numbers of the database layer's texts.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "corvu/res/texts/db.def"
#undef ORVIK_TEXT
};
