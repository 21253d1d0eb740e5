// Writing the recordset into a table. The work goes through a clone: an empty recordset that has the table's
// columns, and so holds the buffers in the table's own formats.

#include "corvu/db/recordset.h"

#include "corvu/db/bcp_library.h"
#include "corvu/db/database_pool.h"
#include "corvu/db/db_exception.h"
#include "corvu/db/query_text.h"
#include "corvu/db/sql_statement.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/res/db_texts.h"

#include <algorithm>

namespace CorvuDB {

using CorvuPrivate::ThrowLibMessage;
using CorvuThread::CThread;

namespace {

using TParameters = std::vector<CorvuPrivate::TSQLStatement::TParameter>;

constexpr int kMaxBulkAddColumns = 254;

CRecordsetCv::TBulkInsertMethod ResolveMethod(const CDatabaseCv& database,
                                              CRecordsetCv::TBulkInsertMethod method)
{
    using enum CRecordsetCv::TBulkInsertMethod;
    if (method == bimODBC && !database.IsBulkAddSupported())
        ThrowLibMessage(IDS_LIB_NO_BULK_ADD);
    if (method == bimBCP && !database.IsBcpSupported())
        ThrowLibMessage(IDS_LIB_NO_BCP);
    if (method != bimBest)
        return method;
    return database.IsBcpSupported() ? bimBCP : database.IsBulkAddSupported() ? bimODBC : bimSQL;
}

// Only numbers and the defaults of missing values are written into the statement. Every other value travels
// as a parameter: servers agree on no literal for bytes, and a quoted text is safe only where a backslash
// escapes nothing, which a server's settings decide.

CString Parameter(TParameters& parameters, CByteArray bytes, int rawType, SQLSMALLINT valueType)
{
    parameters.push_back({std::move(bytes), rawType, valueType});
    return Corvu::strQuestion;
}

CString BinaryValue(const CColumn& target, CByteArray bytes, TParameters& parameters)
{
    return Parameter(parameters, std::move(bytes),
                     target.IsBin() ? target.GetOriginalRawType() : SQL_VARBINARY, SQL_C_BINARY);
}

CByteArray BytesOf(std::string_view characters)
{
    CByteArray bytes;
    bytes.SetSize(static_cast<int>(characters.size()));
    std::ranges::copy(characters, bytes.begin());
    return bytes;
}

/// The text as the source column holds it, for the server to convert to the target's type.
CString TextValue(const CColumn& source, int row, TParameters& parameters)
{
    if (!source.IsUnicode())
        return Parameter(parameters, BytesOf(source.GetString(row).Str()), SQL_VARCHAR, SQL_C_CHAR);
    const CStringW text = source.GetStringW(row);
    const std::string_view units(reinterpret_cast<const char*>(text.GetString()),
                                 text.GetLength() * sizeof(char16_t));
    return Parameter(parameters, BytesOf(units), SQL_WVARCHAR, SQL_C_WCHAR);
}

CString MissingValue(const CColumn& target, TParameters& parameters)
{
    if (target.IsNullable())
        return strNull;
    if (target.IsBin())
        return BinaryValue(target, {0}, parameters);
    if (target.IsChar())
        return "''";
    if (target.IsDate())
        return "'1/1/1900'";
    return target.GetType() == CDatabaseCv::ftBit ? "'0'" : "0";
}

/// What stands in an insert statement for a row of the source.
CString InsertValue(const CColumn& target, const CColumn* source, int row, TParameters& parameters)
{
    if (!source || source->IsNull(row))
        return MissingValue(target, parameters);
    if (source->IsBin()) {
        CByteArray bytes;
        source->GetBinary(row, bytes);
        return BinaryValue(target, std::move(bytes), parameters);
    }
    // Bits are texts too, since some servers take no number for a boolean.
    if (source->IsChar() || source->IsDate() || source->GetType() == CDatabaseCv::ftBit ||
        target.GetType() == CDatabaseCv::ftBit)
        return TextValue(*source, row, parameters);
    return source->GetFmtString(row);
}

} // namespace

void CRecordsetCv::BulkInsert(CDatabaseCv& database, const char* table, TBulkInsertMethod method) const
{
    if (IsEmpty())
        return;
    method = ResolveMethod(database, method);
    const std::unique_ptr<CRecordsetCv> target = CreateTarget(table, method);

    try {
        const CDatabaseCv::CLock lock(database, method == bimBCP);
        TSQLStatement statement(database, false);
        statement.ExecuteForRecordset(*target, method == bimODBC);
        target->PrepareColumns(statement);
        const TSources sources = target->MatchColumns(*this, method);
        target->AddRow(1);
        CThread::Break();

        if (method == bimBCP)
            BulkInsertByBCP(statement, table, *target, sources);
        else if (method == bimODBC)
            BulkInsertByODBC(statement, table, *target, sources);
        else
            BulkInsertBySQL(statement, table, *target, sources);
    } catch (const CDBException& failure) {
        failure.ThrowAsMessage();
    }
}

void CRecordsetCv::BulkInsert(CDatabasePool& pool, const char* table, TBulkInsertMethod method) const
{
    BulkInsert(pool.GetExclusiveDB(), table, method);
}

std::unique_ptr<CRecordsetCv> CRecordsetCv::CreateTarget(const char* table, TBulkInsertMethod method) const
{
    std::unique_ptr<CRecordsetCv> target = CreateBulkInsertClone();
    target->m_query = CreateQuery(table, {}, strFalse);
    target->m_dialog = m_dialog;
    target->m_options = m_options;
    target->m_options.Change(
        {.m_bulkRows = method == bimODBC ? std::min(m_options.m_bulkRows, m_rowCount) : 1,
         .m_maxFieldSize = INT_MAX,
         .m_maxLongFieldSize = INT_MAX});
    return target;
}

CRecordsetCv::TSources CRecordsetCv::MatchColumns(const CRecordsetCv& source, TBulkInsertMethod method)
{
    TSources sources;
    for (const auto& column : m_columns) {
        const CString& name = column->GetName();
        const CColumn* values = source.ColumnExists(name) ? &source.GetColumn(name) : nullptr;
        sources.push_back(values);
        if (!values) {
            column->ResetWithoutSource();
            continue;
        }
        // A conversion ends at a zero, and drivers may too, whatever length they get.
        if (method != bimBCP || !column->IsChar())
            column->RefuseZeroCharacters(*values);
        column->ResetForBulkInsert(*values);
    }
    return sources;
}

void CRecordsetCv::NullifyUnassignedColumns(const TSources& sources)
{
    for (int index = 0; index < GetColumnCount(); ++index) {
        if (!sources[index])
            m_columns[index]->NullifyTempBuffer();
    }
}

void CRecordsetCv::BulkInsertBySQL(TSQLStatement& statement, const char* table, const CRecordsetCv& target,
                                   const TSources& sources) const
{
    statement.FreeHandle();
    CDatabaseCv& database = statement.GetDatabase();
    const auto list = [&](auto item) {
        CString text = "(";
        for (int index = 0; index < target.GetColumnCount(); ++index)
            text += index > 0 ? Corvu::strCommaSpace + item(index) : item(index);
        return text + ')';
    };
    const CString prefix = strInsertInto + table + Corvu::strSpace +
                           list([&](int index) { return database.QuoteName(target.GetColumnName(index)); }) +
                           strValues;

    for (int row = 0; row < m_rowCount; ++row) {
        TParameters parameters;
        const CString values = list(
            [&](int index) { return InsertValue(target.GetColumn(index), sources[index], row, parameters); });
        // Not through ExecSQL, which would wait for the lock that the insert holds.
        TSQLStatement(database, m_dialog != nullptr, m_dialog)
            .ExecuteDirect(prefix + values, std::move(parameters));
        ReportProgress(1);
    }
}

void CRecordsetCv::BulkInsertByODBC(TSQLStatement& statement, const char* table, CRecordsetCv& target,
                                    const TSources& sources) const
{
    if (target.GetColumnCount() > kMaxBulkAddColumns)
        ThrowLibMessage(IDS_LIB_TOO_MANY_COLUMNS);
    target.BindColumns(statement, m_rowCount);
    target.NullifyUnassignedColumns(sources);
    statement.EnableAsyncIfCancellable();

    for (int start = 0; start < m_rowCount;) {
        CThread::Break();
        const int count = std::min(statement.GetRowArraySize(), m_rowCount - start);
        statement.LimitRowArraySize(count);
        for (int index = 0; index < target.GetColumnCount(); ++index) {
            if (sources[index])
                target.m_columns[index]->LoadTempBuffer(*sources[index], start, count);
        }
        if (!statement.BulkAdd())
            ThrowLibMessage(IDS_LIB_ROWS_NOT_INSERTED, table);
        ReportProgress(count);
        start += count;
    }
}

void CRecordsetCv::BulkInsertByBCP(TSQLStatement& statement, const char* table, CRecordsetCv& target,
                                   const TSources& sources) const
{
    statement.FreeHandle();
    const TOdbcHandle connection = statement.GetDatabase().GetHandle();
    statement.CheckBcp(TBcpLibrary::Init(connection, table));

    int pending = 0;
    try {
        target.BindColumnsForBCP(statement);
        target.NullifyUnassignedColumns(sources);
        pending = SendBcpRows(statement, table, target, sources);
    } catch (...) {
        TBcpLibrary::Done(connection);
        throw;
    }
    if (TBcpLibrary::Done(connection) < pending)
        ThrowLibMessage(IDS_LIB_ROWS_NOT_INSERTED, table);
}

void CRecordsetCv::BindColumnsForBCP(TSQLStatement& statement)
{
    int number = 0;
    for (const auto& column : m_columns) {
        column->CreateBcpTempBuffer();
        statement.CheckBcp(TBcpLibrary::Bind(statement.GetDatabase().GetHandle(),
                                             column->m_tempBuffer.GetData(), column->GetBcpRawType(),
                                             ++number));
    }
}

int CRecordsetCv::SendBcpRows(TSQLStatement& statement, const char* table, CRecordsetCv& target,
                              const TSources& sources) const
{
    const TOdbcHandle connection = statement.GetDatabase().GetHandle();
    int pending = 0;
    for (int row = 0; row < m_rowCount; ++row, ++pending) {
        CThread::Break();
        if (pending == m_options.m_bulkRows) {
            if (TBcpLibrary::Batch(connection) < pending)
                ThrowLibMessage(IDS_LIB_ROWS_NOT_INSERTED, table);
            pending = 0;
        }
        for (int index = 0; index < target.GetColumnCount(); ++index) {
            if (sources[index])
                target.m_columns[index]->LoadBcpRow(*sources[index], row);
        }
        CThread::Break();
        statement.CheckBcp(TBcpLibrary::SendRow(connection));
        ReportProgress(1);
    }
    return pending;
}

} // namespace CorvuDB
