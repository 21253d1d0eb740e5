#pragma once

/// The numbers of the texts of the application and its documents.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "mirel/res/texts/app.def"
#undef ORVIK_TEXT
};
