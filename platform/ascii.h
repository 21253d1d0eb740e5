#pragma once

#include <string_view>

/// Character classes and case folding that know ASCII only, whatever the locale.
/// They take narrow and wide characters alike; a code outside ASCII is in no class.
namespace Ascii {

constexpr bool IsAscii(int c)
{
    return c >= 0 && c < 128;
}
constexpr bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsLower(int c)
{
    return c >= 'a' && c <= 'z';
}
constexpr bool IsUpper(int c)
{
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsAlpha(int c)
{
    return IsLower(c) || IsUpper(c);
}
constexpr bool IsAlnum(int c)
{
    return IsAlpha(c) || IsDigit(c);
}
constexpr bool IsXDigit(int c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool IsSpace(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsCntrl(int c)
{
    return (c >= 0 && c < ' ') || c == 127;
}
constexpr bool IsPunct(int c)
{
    return c > ' ' && c < 127 && !IsAlnum(c);
}

template <class Char>
constexpr Char ToLower(Char c)
{
    return IsUpper(c) ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
constexpr Char ToUpper(Char c)
{
    return IsLower(c) ? static_cast<Char>(c - 'a' + 'A') : c;
}

/// -1, 0 or 1, by the unsigned codes of the texts in lower case.
int CompareNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::u16string_view a, std::u16string_view b);

} // namespace Ascii
