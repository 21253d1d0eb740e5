#include "corvu/db/cell_text.h"

#include "corvu/foundation/text/conversions.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>

namespace CorvuPrivate {

namespace {

template <class Number>
std::optional<Number> ParseNumber(CString text)
{
    text.Trim();
    const bool hasSign = text[0] == '+' || text[0] == '-';
    if (const char first = text[hasSign ? 1 : 0]; !Ascii::IsDigit(first) && first != '.')
        return std::nullopt;

    Number value{};
    const char* start = text.GetString() + (text[0] == '+' ? 1 : 0);
    const char* end = text.GetString() + text.GetLength();
    const auto [stop, error] = std::from_chars(start, end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// Takes the fields of a date off the front of a text.
class TDateReader
{
public:
    explicit TDateReader(std::string_view text) : m_rest(text) {}

    bool IsAtEnd() const { return m_rest.empty(); }

    bool Skip(std::string_view oneOf)
    {
        if (IsAtEnd() || oneOf.find(m_rest.front()) == std::string_view::npos)
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    bool Read(int& field, int minDigits, int maxDigits)
    {
        int digits = 0;
        for (field = 0; digits < maxDigits && !IsAtEnd() && Ascii::IsDigit(m_rest.front()); ++digits) {
            field = 10 * field + (m_rest.front() - '0');
            m_rest.remove_prefix(1);
        }
        return digits >= minDigits;
    }

    bool ReadAfter(std::string_view separators, int& field) { return Skip(separators) && Read(field, 1, 2); }

private:
    std::string_view m_rest;
};

int HexValue(char digit)
{
    return Ascii::IsDigit(digit) ? digit - '0' : Ascii::ToUpper(digit) - 'A' + 10;
}

} // namespace

std::optional<int> ParseInteger(const CString& text)
{
    return ParseNumber<int>(text);
}

CString FormatReal(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    // Wide enough for every 64-bit key to be written as a whole number.
    const double size = std::abs(value);
    const bool plain = size == 0 || (size >= 1e-6 && size < 1e21);
    char text[64];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return std::string(text, std::to_chars(text, std::end(text), value, format).ptr);
}

CString FormatSmallReal(float value)
{
    constexpr int kDecimals = 12;
    const CString text = Corvu::DoubleToStr(value, kDecimals);
    const std::optional<double> read = ParseReal(text);
    const bool exact = read && std::abs(*read) <= FLT_MAX && static_cast<float>(*read) == value;
    return exact ? text : FormatReal(value);
}

std::optional<double> ParseReal(const CString& text)
{
    return ParseNumber<double>(text);
}

CString FormatDate(const COleDateTime& date)
{
    return date.Format("%Y-%m-%d %H:%M:%S");
}

std::optional<COleDateTime> ParseDate(const CString& text)
{
    const CString trimmed = CString(text).Trim();
    TDateReader reader(trimmed.View());
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    bool good = reader.Read(year, 4, 4) && reader.ReadAfter("-", month) && reader.ReadAfter("-", day);
    if (good && !reader.IsAtEnd())
        good = reader.ReadAfter(" T", hour) && reader.ReadAfter(":", minute);
    if (good && !reader.IsAtEnd())
        good = reader.ReadAfter(":", second);
    if (int fraction = 0; good && !reader.IsAtEnd())
        good = reader.Skip(".") && reader.Read(fraction, 1, 9);

    const COleDateTime date(year, month, day, hour, minute, second);
    return good && reader.IsAtEnd() && date.GetStatus() == COleDateTime::valid ? std::optional(date)
                                                                               : std::nullopt;
}

CString FormatHex(std::string_view bytes)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

CByteArray ParseHex(const CString& text)
{
    const CString trimmed = CString(text).Trim();
    const CString digits = CString('0', trimmed.GetLength() % 2) + trimmed;

    CByteArray bytes;
    for (const char* at = digits; Ascii::IsXDigit(at[0]) && Ascii::IsXDigit(at[1]); at += 2)
        bytes.Add(static_cast<unsigned char>(16 * HexValue(at[0]) + HexValue(at[1])));
    return bytes;
}

} // namespace CorvuPrivate
