// The column's transfer buffer: block fetch, bulk add and bulk copy.

#include "corvu/db/column.h"

#include "corvu/db/bcp_library.h"
#include "corvu/db/odbc.h"
#include "corvu/db/recordset.h"
#include "corvu/res/db_texts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace CorvuDB {

using enum CDatabaseCv::TFieldType;

namespace {

enum TBcpType {
    kBcpVarBinary = 37,
    kBcpVarChar = 39,
    kBcpInt1 = 48,
    kBcpInt2 = 52,
    kBcpInt4 = 56,
    kBcpFloat4 = 59,
    kBcpDateTime = 61,
    kBcpFloat8 = 62,
    kBcpWideVarChar = 231
};

struct TBcpDate
{
    std::int32_t days;  ///< since 1 January 1900
    std::int32_t ticks; ///< 300ths of a second since midnight
};

/// What a date column that takes no null gets instead.
constexpr SQL_TIMESTAMP_STRUCT kDefaultTimestamp = {1900, 1, 1, 0, 0, 0, 0};

SQL_TIMESTAMP_STRUCT ToTimestamp(const COleDateTime& date)
{
    SQL_TIMESTAMP_STRUCT stamp = {};
    stamp.year = date.GetYear();
    stamp.month = date.GetMonth();
    stamp.day = date.GetDay();
    stamp.hour = date.GetHour();
    stamp.minute = date.GetMinute();
    stamp.second = date.GetSecond();
    return stamp;
}

TBcpDate ToBcpDate(const COleDateTime& date)
{
    using namespace std::chrono;
    constexpr int kTicksPerSecond = 300;
    static const COleDateTime epoch(1900, 1, 1, 0, 0, 0);

    const seconds elapsed(date.GetTotalSeconds() - epoch.GetTotalSeconds());
    const days wholeDays = floor<days>(elapsed);
    return {static_cast<std::int32_t>(wholeDays.count()),
            static_cast<std::int32_t>((elapsed - wholeDays).count() * kTicksPerSecond)};
}

int NarrowTextLength(const char* text, int length, bool wasCut)
{
    while (length > 0 && text[length - 1] == 0)
        --length;
    return wasCut ? length - IncompleteTailSize(std::string_view(text, length)) : length;
}

int WideTextLength(const char* bytes, int length, bool wasCut)
{
    std::u16string_view text(reinterpret_cast<const char16_t*>(bytes), length / sizeof(char16_t));
    while (text.ends_with(u'\0'))
        text.remove_suffix(1);
    const bool endsInHalfPair = !text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF;
    if (wasCut && endsInHalfPair)
        text.remove_suffix(1);
    return static_cast<int>(text.size() * sizeof(char16_t));
}

} // namespace

int CColumn::GetBcpRawType() const
{
    static constexpr TBcpType kTypes[] = {kBcpInt1,        kBcpInt1,     kBcpInt2,     kBcpInt4,
                                          kBcpFloat4,      kBcpFloat8,   kBcpDateTime, kBcpVarChar,
                                          kBcpWideVarChar, kBcpVarBinary};
    return m_type <= ftBinary ? kTypes[m_type] : 0;
}

void CColumn::CreateTempBuffer()
{
    AllocateTempBuffer(m_owner.GetRecordsetParam().m_bulkRows, false);
}

void CColumn::CreateBcpTempBuffer()
{
    if (IsDate())
        m_boundSize = sizeof(TBcpDate);
    AllocateTempBuffer(1, true);
}

void CColumn::AllocateTempBuffer(int rows, bool bcpLayout)
{
    const std::size_t prefix = bcpLayout ? sizeof(TBcpLibrary::TPrefix) : 0;
    m_tempBuffer = CorvuPrivate::TMemoryBlock(rows, prefix + m_boundSize);
    m_indicators.assign(rows, 0);
    m_bcpLayout = bcpLayout;
    InitNullLength();
}

void CColumn::InitNullLength()
{
    m_nullLength = m_nullable ? SQL_NULL_DATA : IsBin() ? 1 : IsChar() ? 0 : m_boundSize;
}

void CColumn::DestroyTempBuffer()
{
    m_tempBuffer = {};
    m_indicators = std::vector<TIndicator>();
    m_bcpLayout = false;
    m_nullLength = SQL_NULL_DATA;
}

char* CColumn::GetTempElement(int index) const
{
    if (m_bcpLayout)
        return m_tempBuffer.GetData() + sizeof(TBcpLibrary::TPrefix);
    return m_tempBuffer.GetData() + static_cast<std::size_t>(index) * m_boundSize;
}

void CColumn::CleanTempBuffer()
{
    if (!IsCharBin()) {
        std::memset(GetTempElement(0), 0, m_indicators.size() * m_boundSize);
        std::ranges::fill(m_indicators, 0);
        return;
    }
    // Of a text or binary element, only what its indicator covers was written, terminator aside. Wiping all
    // of a buffer that is sized for the longest value would cost more than the fetch.
    for (std::size_t index = 0; index < m_indicators.size(); ++index) {
        const TIndicator indicator = std::exchange(m_indicators[index], 0);
        const bool isShort = indicator != SQL_NO_TOTAL && indicator < m_boundSize;
        std::memset(GetTempElement(static_cast<int>(index)), 0,
                    isShort ? std::max(indicator, 0L) : m_boundSize);
    }
}

void CColumn::NullifyTempBuffer()
{
    for (std::size_t index = 0; index < m_indicators.size(); ++index)
        LoadNull(GetTempElement(static_cast<int>(index)), m_indicators[index]);
    if (m_bcpLayout)
        WriteBcpPrefix();
}

void CColumn::UnloadTempBuffer(int count)
{
    const int first = m_owner.GetRowCount() - count;
    UnloadTempBufferNulls(first, count);
    if (CanCopyTempBufferDirect()) {
        std::copy_n(GetTempElement(0), BytesOfRows(count), GetDataNC(first));
        return;
    }

    if (IsCharBin()) {
        std::size_t total = 0;
        for (int index = 0; index < count; ++index)
            total += GetStoredLength(GetTempElement(index), m_indicators[index]);
        ReservePool(total);
    }
    for (int index = 0; index < count; ++index) {
        if (!IsNull(first + index))
            UnloadTempBufferElement(first + index, GetTempElement(index), m_indicators[index]);
    }
}

void CColumn::UnloadTempBufferNulls(int first, int count)
{
    for (int index = 0; index < count; ++index) {
        if (m_indicators[index] > 0 || m_indicators[index] == SQL_NO_TOTAL)
            m_nulls[CheckedRow(first + index)] = false;
    }
}

void CColumn::UnloadTempBufferElement(int row, const char* element, TIndicator indicator)
{
    m_longestLength = static_cast<int>(std::clamp<TIndicator>(indicator, m_longestLength, INT_MAX));
    if (IsDate()) {
        SQL_TIMESTAMP_STRUCT stamp;
        std::memcpy(&stamp, element, sizeof stamp);
        SetDateTime(row, {stamp.year, stamp.month, stamp.day, stamp.hour, stamp.minute, stamp.second});
    } else if (IsCharBin()) {
        SetSData(row, element, GetStoredLength(element, indicator), IsBin());
    }
}

int CColumn::GetStoredLength(const char* element, TIndicator indicator) const
{
    // A text as long as its element has lost its end to the terminator.
    const bool full = indicator >= m_boundSize || indicator == SQL_NO_TOTAL;
    const int length = full ? m_boundSize : static_cast<int>(std::max(indicator, 0L));
    if (IsBin())
        return length;
    return IsUnicode() ? WideTextLength(element, length, full) : NarrowTextLength(element, length, full);
}

void CColumn::ResetForBulkInsert(const CColumn& source)
{
    if ((IsDate() || IsBin()) && source.m_type != m_type && !source.IsChar())
        Throw(IDS_LIB_COLUMN_REFUSES, CDatabaseCv::TypeToStr(source.m_type));
    if (!IsCharBin())
        return;

    if (IsUnicode() && !source.IsUnicode()) {
        m_type = ftAsciiString;
        m_actualRawType = SQL_C_CHAR;
    }
    // The declared size is often nominal. Whether a value is too long is for the server to say.
    const std::size_t size = GetConvertedSize(source);
    if (size > INT_MAX)
        throw CMemoryException();
    m_boundSize = static_cast<int>(size);
}

void CColumn::RefuseZeroCharacters(const CColumn& source) const
{
    if (!source.IsChar())
        return;
    for (int row = 0; row < source.m_owner.GetRowCount(); ++row) {
        if (CString text = source.GetStringA(row); text.Find('\0') >= 0) {
            text.Replace('\0', '?');
            Throw(IDS_LIB_COLUMN_BAD_STRING, text);
        }
    }
}

std::size_t CColumn::GetConvertedSize(const CColumn& source) const
{
    if (source.m_type == m_type)
        return source.GetMaxRawFieldSize();

    std::size_t longest = 1;
    for (int row = 0; row < source.m_owner.GetRowCount(); ++row)
        longest = std::max(longest, source.GetString(row).View().size());
    return IsBin() ? (longest + 1) / 2 : longest;
}

void CColumn::ResetWithoutSource()
{
    if (IsCharBin())
        m_boundSize = sizeof(char16_t);
}

void CColumn::LoadTempBuffer(const CColumn& source, int first, int count)
{
    if (CanCopyTempBufferDirect() && source.m_type == m_type) {
        for (int index = 0; index < count; ++index)
            m_indicators.at(index) = source.IsNull(first + index) ? m_nullLength : m_boundSize;
        std::copy_n(source.GetData(first), BytesOfRows(count), GetTempElement(0));
        return;
    }
    for (int index = 0; index < count; ++index)
        LoadTempBufferElement(source, first + index, GetTempElement(index), m_indicators.at(index));
}

void CColumn::LoadBcpRow(const CColumn& source, int row)
{
    LoadTempBufferElement(source, row, GetTempElement(0), m_indicators[0]);
    WriteBcpPrefix();
}

void CColumn::WriteBcpPrefix()
{
    const auto prefix = static_cast<TBcpLibrary::TPrefix>(m_indicators[0]);
    std::memcpy(m_tempBuffer.GetData(), &prefix, sizeof prefix);
}

void CColumn::LoadTempBufferElement(const CColumn& source, int row, char* element, TIndicator& indicator)
{
    if (!IsDate() && source.IsNull(row))
        return LoadNull(element, indicator);

    if (IsUnicode()) {
        const CStringW text = source.GetStringW(row);
        return LoadBytes(text.GetString(), text.View().size() * sizeof(char16_t), element, indicator);
    }
    if (IsChar()) {
        const CString text = source.IsChar() ? source.GetStringA(row) : source.GetString(row);
        return LoadBytes(text.GetString(), text.View().size(), element, indicator);
    }

    const bool converted = source.IsChar() || m_type <= ftFloat;
    if (converted)
        ConvertIntoScratchRow(source, row);
    const CColumn& holder = converted ? *this : source;
    const int holderRow = converted ? 0 : row;

    if (IsDate())
        LoadTempBufferDate(holder, holderRow, element, indicator);
    else if (IsBin())
        LoadTempBufferBinary(holder, holderRow, element, indicator);
    else if (IsNull(0))
        LoadNull(element, indicator);
    else
        LoadBytes(GetData(0), m_boundSize, element, indicator);
}

void CColumn::ConvertIntoScratchRow(const CColumn& source, int row)
{
    const bool strict = m_owner.GetRecordsetParam().m_strictConversion;
    if (source.IsChar())
        SetString(0, source.GetString(row), strict);
    else if (m_type <= ftInt)
        SetInt(0, source.GetInt(row), strict);
    else
        SetDouble(0, source.GetDouble(row), strict);
}

void CColumn::LoadTempBufferBinary(const CColumn& source, int row, char* element, TIndicator& indicator) const
{
    if (source.IsNull(row))
        return LoadNull(element, indicator);
    const std::string_view bytes = source.GetBytes(row);
    LoadBytes(bytes.data(), bytes.size(), element, indicator);
}

void CColumn::LoadTempBufferDate(const CColumn& source, int row, char* element, TIndicator& indicator) const
{
    if (source.IsNull(row)) {
        LoadNull(element, indicator);
    } else if (m_bcpLayout) {
        const TBcpDate date = ToBcpDate(source.GetDateTime(row));
        LoadBytes(&date, sizeof date, element, indicator);
    } else {
        const SQL_TIMESTAMP_STRUCT stamp = ToTimestamp(source.GetDateTime(row));
        LoadBytes(&stamp, sizeof stamp, element, indicator);
    }
}

void CColumn::LoadNull(char* element, TIndicator& indicator) const
{
    if (IsDate() && !m_nullable && !m_bcpLayout)
        return LoadBytes(&kDefaultTimestamp, sizeof kDefaultTimestamp, element, indicator);
    std::memset(element, 0, IsCharBin() ? 1 : m_boundSize);
    indicator = m_nullLength;
}

void CColumn::LoadBytes(const void* bytes, std::size_t length, char* element, TIndicator& indicator) const
{
    if (length > static_cast<std::size_t>(m_boundSize))
        AfxThrowInvalidArgException();
    std::copy_n(static_cast<const char*>(bytes), length, element);
    indicator = static_cast<TIndicator>(length);
}

} // namespace CorvuDB
