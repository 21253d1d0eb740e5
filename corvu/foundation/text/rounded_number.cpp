#include "corvu/foundation/text/rounded_number.h"

#include "corvu/foundation/text/undefined.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace CorvuPrivate {

namespace {

/// From this many units on, dividing by the unit no longer gives every digit.
constexpr double kExactUnitsLimit = 1e15;

double PowerOfTen(int exponent)
{
    double power = 1;
    for (double square = 10; exponent > 0; exponent /= 2, square *= square) {
        if (exponent % 2 != 0)
            power *= square;
    }
    return power;
}

void Increment(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// The magnitude in units of the last decimal, taken from the shortest text that reads back as the value.
std::string UnitsFromShortestForm(double value, int decimals)
{
    char text[32];
    char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
    char* exponentMark = std::find(text, end, 'e');
    int exponent = 0;
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);

    std::string digits(text, exponentMark);
    std::erase(digits, '.');
    const std::size_t kept = exponent + 1 + decimals;
    const std::string dropped = digits.substr(std::min(kept, digits.size()));
    digits.resize(kept, '0');
    // The form has no trailing zeros, so "5" is exactly a half, which goes towards positive infinity.
    if (value > 0 ? dropped >= "5" : dropped > "5")
        Increment(digits);
    return digits;
}

} // namespace

std::optional<TRoundedNumber> RoundToDecimals(double value, int decimals)
{
    const double unit = 1 / PowerOfTen(decimals);
    if (CorvuMath::IsNan(value) || unit == 0)
        return std::nullopt;

    TRoundedNumber number;
    if (std::abs(value / unit) < kExactUnitsLimit) {
        const auto units = static_cast<long long>(std::floor(value / unit + 0.5));
        number = {(units > 0) - (units < 0), std::to_string(std::abs(units))};
    } else {
        number = {value > 0 ? 1 : -1, UnitsFromShortestForm(value, decimals)};
    }

    const std::size_t leastDigits = decimals + 1;
    if (number.digits.size() < leastDigits)
        number.digits.insert(0, leastDigits - number.digits.size(), '0');
    return number;
}

} // namespace CorvuPrivate
