// The column's typed getters and setters.

#include "corvu/db/column.h"

#include "corvu/db/cell_text.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/res/db_texts.h"
#include "corvu/res/foundation_texts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace CorvuDB {

using enum CDatabaseCv::TFieldType;
using namespace CorvuPrivate;
using Corvu::LoadLibString;

namespace {

template <class Char>
int CopyRawText(std::string_view bytes, Char* buffer, int size)
{
    if (!buffer || size < 1)
        AfxThrowInvalidArgException();
    const int length = static_cast<int>(bytes.size() / sizeof(Char));
    const int copied = std::min(length, size - 1);
    bytes.copy(reinterpret_cast<char*>(buffer), copied * sizeof(Char));
    buffer[copied] = 0;
    return length;
}

/// Unlike QuoteStringSQL, this does not take a zero for the end of the text.
CString QuoteWholeText(const CString& text)
{
    CString literal = text;
    literal.Replace("'", "''");
    return '\'' + literal + '\'';
}

} // namespace

bool CColumn::GetBool(int row) const
{
    if (m_type != ftBit && m_type != ftTinyInt)
        Throw(IDS_LIB_COLUMN_CONVERSION, LoadLibString(IDS_LIB_FIELD_BOOLEAN));
    return Read<std::uint8_t>(row) != 0;
}

int CColumn::GetInt(int row) const
{
    switch (m_type) {
    case ftBit:
    case ftTinyInt:
        return Read<std::uint8_t>(row);
    case ftSmallInt:
        return Read<std::int16_t>(row);
    case ftInt:
        return Read<std::int32_t>(row);
    default:
        Throw(IDS_LIB_COLUMN_CONVERSION, LoadLibString(IDS_LIB_INTEGER));
    }
}

double CColumn::GetDouble(int row) const
{
    if (m_type > ftFloat)
        Throw(IDS_LIB_COLUMN_CONVERSION, LoadLibString(IDS_LIB_FIELD_FLOAT));
    if (m_type <= ftInt)
        return GetInt(row);
    return m_type == ftSmallFloat ? Read<float>(row) : Read<double>(row);
}

COleDateTime CColumn::GetDateTime(int row) const
{
    if (!IsDate())
        Throw(IDS_LIB_COLUMN_CONVERSION, LoadLibString(IDS_LIB_FIELD_DATE_TIME));
    return IsNull(row) ? Corvu::odtZero : Read<COleDateTime>(row);
}

void CColumn::GetBinary(int row, CByteArray& bytes) const
{
    if (!IsBin())
        Throw(IDS_LIB_COLUMN_CONVERSION, LoadLibString(IDS_LIB_FIELD_BINARY));
    const std::string_view cell = GetBytes(row);
    bytes.SetSize(static_cast<int>(cell.size()));
    std::ranges::copy(cell, bytes.begin());
}

CString CColumn::GetString(int row) const
{
    if (IsNull(row))
        return {};
    switch (m_type) {
    case ftSmallFloat:
        return FormatSmallReal(static_cast<float>(GetDouble(row)));
    case ftFloat:
        return FormatReal(GetDouble(row));
    case ftDateTime:
        return FormatDate(GetDateTime(row));
    case ftAsciiString:
    case ftUnicodeString:
        return GetStringA(row);
    case ftBinary:
        return FormatHex(GetBytes(row));
    default:
        return Corvu::IntToStr(GetInt(row));
    }
}

CString CColumn::GetStringA(int row) const
{
    if (!IsChar())
        Throw(IDS_LIB_COLUMN_OPERATION, "CorvuDB::CColumn::GetStringA");
    return IsUnicode() ? Narrow(GetStringW(row)) : CString(GetBytes(row));
}

CStringW CColumn::GetStringW(int row) const
{
    if (!IsChar())
        Throw(IDS_LIB_COLUMN_OPERATION, "CorvuDB::CColumn::GetStringW");
    if (!IsUnicode())
        return Widen(GetStringA(row));

    const std::string_view bytes = GetBytes(row);
    std::u16string text(bytes.size() / sizeof(char16_t), 0);
    bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(char16_t));
    return text;
}

int CColumn::GetRawStringA(int row, char* buffer, int size) const
{
    if (m_type != ftAsciiString)
        Throw(IDS_LIB_COLUMN_OPERATION, "CorvuDB::CColumn::GetRawStringA");
    return CopyRawText(GetBytes(row), buffer, size);
}

int CColumn::GetRawStringW(int row, char16_t* buffer, int size) const
{
    if (!IsUnicode())
        Throw(IDS_LIB_COLUMN_OPERATION, "CorvuDB::CColumn::GetRawStringW");
    return CopyRawText(GetBytes(row), buffer, size);
}

CString CColumn::GetFmtString(int row, const CColumn* target) const
{
    if (IsNull(row))
        return strNull;

    // A text that does not have the target's form stays in quotes, where it cannot act as SQL.
    const CString text = GetString(row);
    const TFieldType form = target ? target->m_type : m_type;
    if (form == ftBinary && std::ranges::all_of(text, [](char c) { return Ascii::IsXDigit(c); }))
        return text.IsEmpty() ? strNull : "0x" + text;
    if (form <= ftFloat && ParseReal(text))
        return text;
    return QuoteWholeText(text);
}

void CColumn::Refuse(int row, bool strict, unsigned id, const char* value)
{
    CheckedRow(row);
    if (strict)
        Throw(id, value);
    SetNull(row);
}

void CColumn::SetBool(int row, bool value)
{
    if (m_type != ftBit && m_type != ftTinyInt)
        Throw(IDS_LIB_COLUMN_REFUSES, LoadLibString(IDS_LIB_FIELD_BOOLEAN));
    const std::uint8_t element = value;
    SetData(row, &element);
}

template <class T>
void CColumn::StoreInt(int row, int value, bool strict)
{
    if (!std::in_range<T>(value) || (m_type == ftBit && value > 1))
        return Refuse(row, strict, IDS_LIB_COLUMN_RANGE, Corvu::IntToStr(value));
    const T element = static_cast<T>(value);
    SetData(row, &element);
}

void CColumn::SetInt(int row, int value, bool strict)
{
    switch (m_type) {
    case ftBit:
    case ftTinyInt:
        return StoreInt<std::uint8_t>(row, value, strict);
    case ftSmallInt:
        return StoreInt<std::int16_t>(row, value, strict);
    case ftInt:
        return StoreInt<std::int32_t>(row, value, strict);
    case ftSmallFloat:
    case ftFloat:
        return SetDouble(row, value, strict);
    default:
        Throw(IDS_LIB_COLUMN_REFUSES, LoadLibString(IDS_LIB_INTEGER));
    }
}

void CColumn::SetDouble(int row, double value, bool strict)
{
    constexpr int kDecimalsInMessage = 6;
    if (m_type != ftSmallFloat && m_type != ftFloat)
        Throw(IDS_LIB_COLUMN_REFUSES, LoadLibString(IDS_LIB_FIELD_FLOAT));

    if (CorvuMath::IsNan(value)) {
        SetNull(row);
    } else if (m_type == ftFloat) {
        SetData(row, &value);
    } else if (std::abs(value) <= FLT_MAX) {
        const float element = static_cast<float>(value);
        SetData(row, &element);
    } else {
        Refuse(row, strict, IDS_LIB_COLUMN_RANGE, Corvu::DoubleToStr(value, kDecimalsInMessage));
    }
}

void CColumn::SetDateTime(int row, const COleDateTime& value)
{
    if (!IsDate())
        Throw(IDS_LIB_COLUMN_REFUSES, LoadLibString(IDS_LIB_FIELD_DATE_TIME));
    if (value.GetStatus() == COleDateTime::valid && value != Corvu::odtZero)
        SetData(row, &value);
    else
        SetNull(row);
}

void CColumn::SetBinary(int row, const CByteArray& bytes)
{
    if (!IsBin())
        Throw(IDS_LIB_COLUMN_REFUSES, LoadLibString(IDS_LIB_FIELD_BINARY));
    SetSData(row, bytes.GetData(), bytes.GetSize(), true);
}

void CColumn::SetString(int row, const char* text, bool strict)
{
    if (!TrySetString(row, text, strict))
        Refuse(row, strict, IDS_LIB_COLUMN_BAD_STRING, text);
}

bool CColumn::TrySetString(int row, const CString& text, bool strict)
{
    switch (m_type) {
    case ftBit: {
        const char first = Ascii::ToUpper(CString(text).TrimLeft()[0]);
        if (first)
            SetBool(row, first != '0' && first != 'N' && first != 'F');
        return first != 0;
    }
    case ftTinyInt:
    case ftSmallInt:
    case ftInt: {
        const std::optional<int> value = ParseInteger(text);
        if (value)
            SetInt(row, *value, strict);
        return value.has_value();
    }
    case ftSmallFloat:
    case ftFloat: {
        const std::optional<double> value = ParseReal(text);
        if (value)
            SetDouble(row, *value, strict);
        return value.has_value();
    }
    case ftDateTime: {
        const std::optional<COleDateTime> value = ParseDate(text);
        if (value)
            SetDateTime(row, *value);
        return value.has_value();
    }
    case ftBinary:
        SetBinary(row, ParseHex(text));
        return true;
    default:
        SetStringA(row, text);
        return true;
    }
}

void CColumn::SetStringA(int row, const char* text)
{
    if (!IsChar())
        Throw(IDS_LIB_COLUMN_OPERATION, "CorvuDB::CColumn::SetStringA");
    const CString narrow = text;
    if (IsUnicode())
        SetStringW(row, Widen(narrow));
    else
        SetSData(row, narrow.GetString(), narrow.GetLength(), false);
}

void CColumn::SetStringW(int row, const char16_t* text)
{
    if (!IsChar())
        Throw(IDS_LIB_COLUMN_OPERATION, "CorvuDB::CColumn::SetStringW");
    const CStringW wide = text;
    if (IsUnicode())
        SetSData(row, wide.GetString(), wide.GetLength() * sizeof(char16_t), false);
    else
        SetStringA(row, Narrow(wide));
}

} // namespace CorvuDB
