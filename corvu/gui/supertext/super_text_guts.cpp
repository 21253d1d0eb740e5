#include "corvu/gui/supertext/super_text_guts.h"

#include <algorithm>

namespace CorvuPrivate {

namespace {
constexpr int kHalfBits = 16;
}

TSuperTextGuts::TToken TSuperTextGuts::ReadNextToken(int& position, int end) const
{
    const char16_t* const first = units.data() + position;
    if (*first != 0) {
        const std::u16string_view text(first, std::find(first, units.data() + end, 0));
        position += static_cast<int>(text.size());
        return {text, {}};
    }
    position += kAttributeUnits;
    // Only a caller's position in the middle of an attribute can lead past the last unit.
    if (position > GetLength())
        return {};
    return {{}, TAttribute(first[1] | std::uint32_t{first[2]} << kHalfBits)};
}

void TSuperTextGuts::Append(std::u16string_view more)
{
    if (units.size() + more.size() > units.capacity())
        units.reserve(units.size() + std::max({more.size(), units.size(), static_cast<std::size_t>(growBy)}));
    units.insert(units.end(), more.begin(), more.end());
}

void TSuperTextGuts::AppendText(std::u16string_view text)
{
    Append(text);
    realLength = GetLength();
}

void TSuperTextGuts::AppendAttribute(TAttribute value)
{
    const char16_t marked[] = {0, static_cast<char16_t>(value.GetBits()),
                               static_cast<char16_t>(value.GetBits() >> kHalfBits)};
    Append({marked, kAttributeUnits});
    if (!value.IsBreak())
        lastWritten = value.WithoutBreak();
    else if (value.GetBrk() == CorvuGui::TBrk::Tab)
        realLength = GetLength();
}

void TSuperTextGuts::MarkHeader(int position)
{
    // Going backwards, a half that is 0 could not be told from the unit that starts an attribute.
    const int end = std::min(position, GetLength());
    heading = {0};
    for (TPage at{0}; at.position < end;) {
        const TToken token = ReadNextToken(at.position, end);
        if (token.IsText())
            continue;
        if (!token.attribute.IsBreak())
            at.attribute = token.attribute.WithoutBreak();
        else if (token.attribute.EndsLine() && at.position <= end)
            heading = at;
    }
}

} // namespace CorvuPrivate
