#pragma once

namespace CorvuIO {
class TStringBufferA;
class TStringParserGeneral;
} // namespace CorvuIO

namespace CorvuMath {

/// Either an absolute number or a percentage of some range. An undefined quantity is absolute.
class TQuantity
{
public:
    static const TQuantity Qua0;   ///< 0, absolute
    static const TQuantity Qua100; ///< 100 percent

    constexpr TQuantity() = default;
    constexpr TQuantity(double value, bool percent) : m_value(value), m_percent(percent) {}

    double GetValue() const { return m_value; }
    bool IsPercent() const { return m_percent; }
    bool operator==(const TQuantity&) const = default;

    /// The value itself, or for a percentage that point of the range.
    double GetDbl(double low, double high) const;
    int GetInt(int low, int high) const;

    void SetNan();
    bool IsNan() const;

    /// Appends the number, with "%" for a percentage; nothing for an undefined quantity.
    void Save(CorvuIO::TStringBufferA& text, int decimals, bool sign = false) const;
    /// Reads a number and an optional "%", leaving the rest to the caller.
    void Load(CorvuIO::TStringParserGeneral& parser);
    /// Reads the whole text; an empty one gives the undefined quantity. Throws CExcMessage on bad text.
    void Load(const char* text);
    /// Reads the start of the text. Bad text keeps the value and makes it absolute.
    void LoadNoThrow(const char* text);

    /// Throws CExcMessage for a percentage outside 0 to 100.
    void CheckBasic() const;
    /// Throws a CExcMessage that names both ranges unless the quantity lies in the one of its kind.
    void Check(bool integer, double min, double max, double percentMin, double percentMax) const;

private:
    double m_value = 0;
    bool m_percent = false;
};

} // namespace CorvuMath
