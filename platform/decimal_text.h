#pragma once

#include <string_view>

// Exact reading of decimal numbers, with a point in every locale.

/// The length of the longest unsigned number at the text's start: digits with an optional point and an
/// optional exponent, such as "5.", ".5" or "1e-3". It is 0 when there is none.
int DecimalNumberSize(std::string_view text);

/// The double nearest to a text that is such a number; infinity when it is too large.
double DecimalNumberValue(std::string_view number);
