#pragma once

#include <cstdint>

namespace CorvuGui {

/// The kinds of break in a formatted text.
enum class TBrk { None, Tab, Line, Paragraph };

/// The attribute word of a formatted text. Its bits are part of the stored text form.
class TSuperAttribute
{
public:
    constexpr TSuperAttribute() = default;
    constexpr explicit TSuperAttribute(std::uint32_t bits) : m_bits(bits) {}

    constexpr std::uint32_t GetBits() const { return m_bits; }
    constexpr bool operator==(const TSuperAttribute&) const = default;

    constexpr TBrk GetBrk() const { return static_cast<TBrk>(Get(kBrk)); }
    constexpr bool IsBreak() const { return GetBrk() != TBrk::None; }
    constexpr bool EndsLine() const { return GetBrk() == TBrk::Line || GetBrk() == TBrk::Paragraph; }
    /// The column that a break reaches.
    constexpr int GetColumn() const { return Get(kColumn); }
    constexpr TSuperAttribute WithBreak(TBrk kind, int column) const
    {
        TSuperAttribute result = *this;
        result.Set(kBrk, static_cast<int>(kind));
        result.Set(kColumn, column);
        return result;
    }
    constexpr TSuperAttribute WithoutBreak() const { return WithBreak(TBrk::None, 0); }

    constexpr bool IsSpecial() const { return Get(kSpecial); }
    constexpr bool IsBold() const { return Get(kBold); }
    constexpr bool IsItalic() const { return Get(kItalic); }
    constexpr bool IsUnderline() const { return Get(kUnderline); }
    constexpr int GetCIBack() const { return Get(kBack); }
    constexpr int GetCIText() const { return Get(kText); }

    constexpr void SetSpecial(bool on) { Set(kSpecial, on); }
    constexpr void SetBold(bool on) { Set(kBold, on); }
    constexpr void SetItalic(bool on) { Set(kItalic, on); }
    constexpr void SetUnderline(bool on) { Set(kUnderline, on); }
    constexpr void SetCIBack(int index) { Set(kBack, index); }
    constexpr void SetCIText(int index) { Set(kText, index); }

private:
    struct TField
    {
        int shift;
        std::uint32_t mask;
    };

    static constexpr TField kBrk{0, 3};
    static constexpr TField kSpecial{2, 1};
    static constexpr TField kBold{3, 1};
    static constexpr TField kItalic{4, 1};
    static constexpr TField kUnderline{5, 1};
    static constexpr TField kColumn{8, 0xFF};
    static constexpr TField kBack{16, 0xFF};
    static constexpr TField kText{24, 0xFF};

    constexpr int Get(TField field) const { return static_cast<int>(m_bits >> field.shift & field.mask); }
    constexpr void Set(TField field, int value)
    {
        m_bits &= ~(field.mask << field.shift);
        m_bits |= (static_cast<std::uint32_t>(value) & field.mask) << field.shift;
    }

    std::uint32_t m_bits = 0;
};

} // namespace CorvuGui
