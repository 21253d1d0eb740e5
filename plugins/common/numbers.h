#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace PluginCommon {

/// The decimal number that makes up the whole text, if there is one that the type can hold. A minus sign may
/// lead, a plus sign may not; a real may have a fraction and an exponent.
template <class TNumber>
std::optional<TNumber> ParseNumber(std::string_view text)
{
    TNumber number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace PluginCommon
