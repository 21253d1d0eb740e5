#include "platform/decimal_text.h"

#include "platform/ascii.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && Ascii::IsDigit(text[at]))
        ++at;
    return at;
}

bool HasOneOf(std::string_view text, std::size_t at, std::string_view set)
{
    return at < text.size() && set.find(text[at]) != std::string_view::npos;
}

/// Tells a number that is too large for a double from one that is too small.
bool IsHuge(std::string_view number)
{
    constexpr std::int64_t kBeyondAnyLength = std::int64_t{1} << 40;

    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const std::string_view exponentText = number.substr(mantissa.size());
    std::int64_t exponent = 0;
    for (const char ch : exponentText) {
        if (Ascii::IsDigit(ch))
            exponent = std::min(exponent * 10 + (ch - '0'), kBeyondAnyLength);
    }
    if (HasOneOf(exponentText, 1, "-"))
        exponent = -exponent;

    const auto point = static_cast<std::int64_t>(SkipDigits(mantissa, 0));
    const auto leadingDigit = static_cast<std::int64_t>(mantissa.find_first_not_of("0."));
    return point - leadingDigit + exponent > 0;
}

} // namespace

int DecimalNumberSize(std::string_view text)
{
    std::size_t end = SkipDigits(text, 0);
    const bool hasPoint = HasOneOf(text, end, ".");
    if (hasPoint)
        end = SkipDigits(text, end + 1);
    if (end == (hasPoint ? 1 : 0))
        return 0;

    if (HasOneOf(text, end, "eE")) {
        const std::size_t digits = end + (HasOneOf(text, end + 1, "+-") ? 2 : 1);
        if (const std::size_t exponentEnd = SkipDigits(text, digits); exponentEnd > digits)
            end = exponentEnd;
    }
    return static_cast<int>(end);
}

double DecimalNumberValue(std::string_view number)
{
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range && IsHuge(number))
        return std::numeric_limits<double>::infinity();
    return value;
}
