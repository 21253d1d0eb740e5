#include "platform/ascii.h"

#include <type_traits>

namespace Ascii {

namespace {

template <class Char>
int CompareFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto left = static_cast<std::make_unsigned_t<Char>>(ToLower(a[i]));
        const auto right = static_cast<std::make_unsigned_t<Char>>(ToLower(b[i]));
        if (left != right)
            return left < right ? -1 : 1;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

} // namespace

int CompareNoCase(std::string_view a, std::string_view b)
{
    return CompareFolded(a, b);
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    return CompareFolded(a, b);
}

} // namespace Ascii
