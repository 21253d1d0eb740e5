// Reading the result of a query into the recordset.

#include "corvu/db/recordset.h"

#include "corvu/db/database_pool.h"
#include "corvu/db/db_exception.h"
#include "corvu/db/query_text.h"
#include "corvu/db/sql_statement.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/foundation/threads/progress.h"
#include "corvu/foundation/threads/thread.h"

#include <algorithm>
#include <charconv>

namespace CorvuDB {

using CorvuThread::CThread;

namespace {

struct TColumnDescription
{
    CString name;
    SQLSMALLINT rawType = 0;
    SQLULEN size = 0;
    SQLSMALLINT nullability = SQL_NULLABLE_UNKNOWN;
};

TColumnDescription DescribeColumn(CorvuPrivate::TSQLStatement& statement, int index)
{
    TColumnDescription column;
    SQLCHAR name[1024] = {};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT decimals = 0;
    statement.Check(SQLDescribeCol(statement.GetHandle(), index + 1, name, sizeof name, &nameLength,
                                   &column.rawType, &column.size, &decimals, &column.nullability));
    column.name = reinterpret_cast<const char*>(name);
    return column;
}

} // namespace

void CRecordsetCv::Open(CDatabaseCv& database, const char* query, int maxRows,
                        CorvuIO::TStringBufferA& messages)
{
    RequireClosed();
    m_query =
        maxRows < kAllRows && database.IsTopSupported() ? ApplyTopClause(query, maxRows) : CString(query);
    PrivateClose();

    try {
        const CDatabaseCv::CLock lock(database);
        TSQLStatement statement(database, true);
        statement.ExecuteForRecordset(*this, false);
        PrepareColumns(statement);
        if (maxRows < 1)
            return;

        BindColumns(statement, maxRows);
        ExpectRows(std::min(GetCorvuCount(statement), maxRows));
        FetchRows(statement, maxRows);

        statement.FreeHandle();
        for (const auto& column : m_columns)
            column->DestroyTempBuffer();
        messages.Append(statement.GetMessages());
    } catch (const CDBException& failure) {
        PrivateClose();
        failure.ThrowAsMessage();
    } catch (...) {
        PrivateClose();
        throw;
    }
}

void CRecordsetCv::Open(CDatabaseCv& database, const char* query, int maxRows)
{
    CorvuIO::TStringBufferA ignored;
    Open(database, query, maxRows, ignored);
}

void CRecordsetCv::Open(CDatabasePool& pool, const char* query, int maxRows,
                        CorvuIO::TStringBufferA& messages)
{
    Open(pool.GetDB(), query, maxRows, messages);
}

void CRecordsetCv::Open(CDatabasePool& pool, const char* query, int maxRows)
{
    Open(pool.GetDB(), query, maxRows);
}

void CRecordsetCv::LoadTableDef(CDatabaseCv& database, const char* table, const char* fields)
{
    Open(database, CreateQuery(table, fields, strFalse), 0);
}

void CRecordsetCv::LoadTableDef(CDatabasePool& pool, const char* table, const char* fields)
{
    LoadTableDef(pool.GetDB(), table, fields);
}

void CRecordsetCv::LoadTableData(CDatabaseCv& database, const char* table, int maxRows)
{
    if (maxRows == 0)
        LoadTableDef(database, table);
    else
        Open(database, CreateQuery(table), maxRows);
}

void CRecordsetCv::LoadTableData(CDatabasePool& pool, const char* table, int maxRows)
{
    LoadTableData(pool.GetDB(), table, maxRows);
}

void CRecordsetCv::PrepareColumns(TSQLStatement& statement)
{
    const int count = statement.GetColumnCount();
    for (int index = 0; index < count; ++index) {
        auto [name, rawType, size, nullability] = DescribeColumn(statement, index);
        const CString number = '(' + Corvu::IntToStr(index) + ')';
        if (name.IsEmpty())
            name = number;
        else if (ColumnExists(name))
            name += ' ' + number;
        else
            CDatabaseCv::CheckFieldName(name);

        // SQL_NO_TOTAL arrives as a huge size.
        AddColumn(name, rawType, nullability != SQL_NO_NULLS, size <= INT_MAX ? static_cast<int>(size) : 0);
    }
}

void CRecordsetCv::BindColumns(TSQLStatement& statement, int maxRows)
{
    statement.PrepareBlockFetch(maxRows);
    SQLUSMALLINT number = 0;
    for (const auto& column : m_columns) {
        column->CreateTempBuffer();
        statement.Check(SQLBindCol(statement.GetHandle(), ++number, column->GetActualRawType(),
                                   column->GetTempElement(0), column->m_boundSize,
                                   column->m_indicators.data()));
    }
}

/// The row total that the server announced last, or -1.
int CRecordsetCv::GetCorvuCount(const TSQLStatement& statement)
{
    constexpr std::string_view kAnnouncement = "CORVU count =";
    const std::string_view messages = statement.GetMessages().GetString();
    const std::size_t at = messages.rfind(kAnnouncement);
    if (at == std::string_view::npos)
        return -1;

    const CString rest = CString(messages.substr(at + kAnnouncement.size())).TrimLeft();
    int count = -1;
    std::from_chars(rest.GetString() + (rest[0] == '+' ? 1 : 0), rest.GetString() + rest.GetLength(), count);
    return std::max(count, -1);
}

void CRecordsetCv::ExpectRows(int count)
{
    if (count < 1)
        return;
    if (m_dialog)
        m_dialog->SetTotalClicks(count);
    try {
        Resize(0, count);
    } catch (const CMemoryException&) {
        // The total is only a hint; the storage will grow with the rows that really come.
    }
}

void CRecordsetCv::FetchRows(TSQLStatement& statement, int maxRows)
{
    statement.EnableAsyncIfCancellable();
    while (m_rowCount < maxRows) {
        CThread::Break();
        for (const auto& column : m_columns)
            column->CleanTempBuffer();
        statement.LimitRowArraySize(maxRows - m_rowCount);
        if (!statement.Fetch())
            break;

        const int count = statement.GetRowsFetched();
        ReportProgress(count);
        AppendBlock(count, count == statement.GetRowArraySize(), maxRows);
    }
}

void CRecordsetCv::AppendBlock(int count, bool moreMayFollow, int maxRows)
{
    const int rowCount = m_rowCount + count;
    int capacity = m_capacity;
    if (rowCount > capacity) {
        const int doubled = capacity + std::min(capacity, maxRows - capacity);
        capacity = moreMayFollow ? std::max(rowCount, doubled) : rowCount;
    }
    Resize(rowCount, capacity);

    CThread::Break();
    for (const auto& column : m_columns)
        column->UnloadTempBuffer(count);
}

} // namespace CorvuDB
