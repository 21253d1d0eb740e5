#pragma once

#include <optional>
#include <string>

namespace CorvuPrivate {

/// A real rounded to a number of decimals, as decimal digits.
struct TRoundedNumber
{
    int sign = 0;       ///< -1, 1, or 0 when the value rounds to zero
    std::string digits; ///< the magnitude without its point: at least one integer digit, then every decimal
};

/// Rounds halves upwards. Nothing for an undefined value, or for more decimals than a double can scale to.
std::optional<TRoundedNumber> RoundToDecimals(double value, int decimals);

} // namespace CorvuPrivate
