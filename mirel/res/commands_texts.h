#pragma once

/// The numbers of the commands, whose texts are a status prompt, a line feed and a tool tip.
enum : unsigned {
#define ORVIK_TEXT(name, number, text) name = number,
#include "mirel/res/texts/commands.def"
#undef ORVIK_TEXT
};
