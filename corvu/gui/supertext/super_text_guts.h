#pragma once

#include "corvu/foundation/containers/value_arrays.h"
#include "corvu/gui/supertext/super_attribute.h"

#include <string_view>
#include <vector>

namespace CorvuGui {
class TFontDescriptor;
}

namespace CorvuPrivate {

/// The data of a formatted text, copied as a whole. A unit other than 0 is a character; a 0 is followed by
/// the halves of an attribute, the low one first. The style in a break's attribute covers only that break.
struct TSuperTextGuts
{
    using TAttribute = CorvuGui::TSuperAttribute;

    static constexpr int DefaultLineSkipCount = 1;
    /// Far more than any layout asks for, and little enough that a paragraph break stays cheap to write out.
    static constexpr int MaxLineSkipCount = 255;
    static constexpr double DefaultPadding = 0.5;
    /// Equals no attribute of a character.
    static constexpr TAttribute BadAttribute{0xFF00};
    static constexpr int kAttributeUnits = 3;

    /// A position among the units, and the attribute in force there. A new one is unset.
    struct TPage
    {
        int position = -1;
        TAttribute attribute{};

        bool operator==(const TPage&) const = default;
    };

    /// A row of characters or, when that is empty, an attribute.
    struct TToken
    {
        std::u16string_view text;
        TAttribute attribute;

        bool IsText() const { return !text.empty(); }
    };

    int GetLength() const { return static_cast<int>(units.size()); }
    /// Reads the token at the position, which must lie before the end, and moves past it.
    TToken ReadNextToken(int& position, int end) const;

    void AppendText(std::u16string_view text);
    void AppendAttribute(TAttribute value);
    /// Puts the heading mark just after the last line or paragraph break that ends by the position.
    void MarkHeader(int position);

    const CorvuGui::TFontDescriptor* font = nullptr;
    int growBy = 1024;
    std::vector<char16_t> units;
    /// What the next character gets.
    TAttribute attribute;
    TAttribute lastWritten = BadAttribute;
    /// The tab stops passed in the last line.
    int column = 0;
    int lineSkipCount = DefaultLineSkipCount;
    double padding = DefaultPadding;
    /// The units up to the last character or tab stop.
    int realLength = 0;
    Corvu::CDoubleArray minTabWidths;
    TPage heading{0};

private:
    void Append(std::u16string_view more);
};

} // namespace CorvuPrivate
