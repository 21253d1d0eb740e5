// The column's format and storage.

#include "corvu/db/column.h"

#include "corvu/db/odbc.h"
#include "corvu/db/recordset.h"
#include "corvu/foundation/text/exc_message.h"

#include <algorithm>
#include <climits>

namespace CorvuDB {

using enum CDatabaseCv::TFieldType;

void CColumn::ResetFormat()
{
    const TRecordsetParam& options = m_owner.GetRecordsetParam();
    const bool isLong = m_originalRawType == SQL_LONGVARCHAR || m_originalRawType == SQL_WLONGVARCHAR ||
                        m_originalRawType == SQL_LONGVARBINARY;
    const int fieldSize = isLong ? options.m_maxLongFieldSize : options.m_maxFieldSize;

    switch (m_originalRawType) {
    case SQL_BIT:
        SetFixedFormat(ftBit, SQL_C_TINYINT, sizeof(std::uint8_t));
        m_nullable = false;
        break;
    case SQL_TINYINT:
        SetFixedFormat(ftTinyInt, SQL_C_TINYINT, sizeof(std::uint8_t));
        break;
    case SQL_SMALLINT:
        SetFixedFormat(ftSmallInt, SQL_C_SHORT, sizeof(std::int16_t));
        break;
    case SQL_INTEGER:
        SetFixedFormat(ftInt, SQL_C_LONG, sizeof(std::int32_t));
        break;
    case SQL_REAL:
        SetFixedFormat(ftSmallFloat, SQL_C_FLOAT, sizeof(float));
        break;
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        SetFixedFormat(ftFloat, SQL_C_DOUBLE, sizeof(double));
        break;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        SetFixedFormat(ftDateTime, SQL_C_TIMESTAMP, sizeof(COleDateTime));
        m_boundSize = sizeof(SQL_TIMESTAMP_STRUCT);
        break;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        SetCharBinFormat(ftAsciiString, m_declaredSize, fieldSize);
        break;
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        SetCharBinFormat(ftUnicodeString, m_declaredSize, fieldSize);
        break;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        SetCharBinFormat(ftBinary, m_declaredSize, fieldSize);
        break;
    default:
        SetCharBinFormat(ftUnicodeString, 0, fieldSize);
    }

    DeleteAllRows();
    Realloc();
}

void CColumn::SetFixedFormat(TFieldType type, int actualRawType, int width)
{
    m_type = type;
    m_actualRawType = actualRawType;
    m_elementWidth = m_boundSize = width;
}

void CColumn::SetCharBinFormat(TFieldType type, int declaredSize, int fieldSize)
{
    SetFixedFormat(type,
                   type == ftBinary        ? SQL_C_BINARY
                   : type == ftAsciiString ? SQL_C_CHAR
                                           : SQL_C_WCHAR,
                   sizeof(TCharBin));

    if (IsUnicode()) {
        // Two bytes for each unit that the size declares, and the terminator. An element is whole units even
        // under an odd field size, so that each one of a block starts at a unit.
        const bool declaredFits = declaredSize > 0 && declaredSize < fieldSize / 2 - 1;
        m_boundSize = declaredFits ? 2 * declaredSize + 2 : fieldSize / 2 * 2;
    } else if (declaredSize <= 0) {
        m_boundSize = fieldSize;
    } else {
        // A character takes up to four bytes in UTF-8.
        const std::int64_t needed = IsBin() ? declaredSize : std::int64_t{4} * declaredSize + 1;
        m_boundSize = needed < fieldSize ? static_cast<int>(needed) : fieldSize;
    }
}

void CColumn::Realloc()
{
    const int capacity = m_owner.GetCapacity();
    if (capacity > m_allocatedRows) {
        m_rows.Grow(capacity, m_elementWidth);
        m_allocatedRows = capacity;
    } else if (capacity == 0) {
        DeleteAllRows();
    }

    const int oldCount = static_cast<int>(m_nulls.size());
    const int rowCount = m_owner.GetRowCount();
    if (rowCount > oldCount)
        std::memset(GetDataNC(oldCount), 0, BytesOfRows(rowCount - oldCount));
    m_nulls.resize(rowCount, true);
}

void CColumn::DeleteRow(int first, int count)
{
    std::copy(GetData(first + count), GetData(static_cast<int>(m_nulls.size())), GetDataNC(first));
    m_nulls.erase(m_nulls.begin() + first, m_nulls.begin() + first + count);
}

void CColumn::DeleteAllRows()
{
    m_nulls.clear();
    m_rows = {};
    m_allocatedRows = 0;
    m_pool.Clear();
}

void CColumn::Copy(const CColumn& source)
{
    m_name = source.m_name;
    m_originalRawType = source.m_originalRawType;
    m_declaredSize = source.m_declaredSize;
    m_nullable = source.m_nullable;
    ResetFormat();

    const int rows = m_owner.GetRowCount();
    if (rows == 0)
        return;
    source.CheckedRow(rows - 1);

    if (!IsCharBin()) {
        std::copy_n(source.m_nulls.begin(), rows, m_nulls.begin());
        std::copy_n(source.GetData(0), BytesOfRows(rows), GetDataNC(0));
        return;
    }

    std::size_t total = 0;
    for (int row = 0; row < rows; ++row)
        total += source.GetCharBin(row).length;
    ReservePool(total);
    for (int row = 0; row < rows; ++row) {
        if (!source.IsNull(row))
            SetSData(row, source.GetCharBin(row).bytes, source.GetCharBin(row).length, false);
    }
}

void CColumn::ReservePool(std::size_t bytes)
{
    m_pool.AllocateBlock(static_cast<int>(std::min<std::size_t>(bytes, INT_MAX)));
}

std::string_view CColumn::GetBytes(int row) const
{
    const TCharBin& cell = GetCharBin(CheckedRow(row));
    return {cell.bytes, static_cast<std::size_t>(cell.length)};
}

int CColumn::GetMaxRawFieldSize() const
{
    if (!IsCharBin())
        return m_boundSize;
    int longest = IsUnicode() ? sizeof(char16_t) : 1;
    for (int row = 0; row < m_owner.GetRowCount(); ++row)
        longest = std::max(longest, GetCharBin(row).length);
    return longest;
}

void CColumn::SetData(int row, const void* value)
{
    m_nulls[CheckedRow(row)] = false;
    std::memcpy(GetDataNC(row), value, m_elementWidth);
}

void CColumn::SetSData(int row, const void* bytes, int length, bool emptyIsNull)
{
    CheckedRow(row);
    TCharBin cell = {};
    if (bytes && length > 0)
        cell = {length, static_cast<char*>(std::memcpy(m_pool.Allocate(length), bytes, length))};
    GetCharBinNC(row) = cell;
    m_nulls[row] = cell.length == 0 && emptyIsNull;
}

void CColumn::SetNull(int row)
{
    m_nulls[CheckedRow(row)] = true;
    std::memset(GetDataNC(row), 0, m_elementWidth);
}

void CColumn::Throw(unsigned id, const char* detail) const
{
    CorvuPrivate::ThrowLibMessage(id, CDatabaseCv::TypeToStr(m_type), m_name, m_owner.GetQuery(), detail);
}

} // namespace CorvuDB
