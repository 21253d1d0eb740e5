#pragma once

/// The numbers of the texts of plug-in runs, the manager and packs.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "mirel/res/texts/plugins.def"
#undef ORVIK_TEXT
};
