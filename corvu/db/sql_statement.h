#pragma once

#include "corvu/db/odbc.h"
#include "corvu/foundation/text/string_buffer.h"
#include "platform/byte_array.h"

#include <vector>

namespace Corvu {
class TProgress;
}

namespace CorvuDB {
class CDatabaseCv;
class CRecordsetCv;
} // namespace CorvuDB

namespace CorvuPrivate {

/// One ODBC statement, used for one text while the caller holds a lock on the connection.
/// A failed call throws CDBException; a stop request cancels a running call and ends in CExcBreak.
class TSQLStatement
{
public:
    /// The value for one "?" of the text: bytes in the form of the C type, for a value of the raw type.
    struct TParameter
    {
        CByteArray bytes;
        int rawType = SQL_VARBINARY;
        SQLSMALLINT valueType = SQL_C_BINARY;
        SQLLEN length = 0; ///< set when it is bound
    };

    /// The dialog receives the messages as they are collected.
    TSQLStatement(CorvuDB::CDatabaseCv& database, bool collectMessages, Corvu::TProgress* dialog = nullptr);
    ~TSQLStatement() { FreeHandle(); }
    TSQLStatement(const TSQLStatement&) = delete;
    TSQLStatement& operator=(const TSQLStatement&) = delete;

    /// Runs a statement that returns no rows.
    void ExecuteDirect(const char* text, std::vector<TParameter> parameters = {});
    /// Runs the recordset's query, with its dialog and with blocks of its bulk rows.
    void ExecuteForRecordset(const CorvuDB::CRecordsetCv& recordset, bool updatable);
    void FreeHandle();

    CorvuDB::CDatabaseCv& GetDatabase() const { return m_database; }
    SQLHSTMT GetHandle() const { return m_handle; }
    /// What the driver and the server said, a line each.
    const CorvuIO::TStringBufferA& GetMessages() const { return m_messages; }
    int GetColumnCount();

    /// Throws unless the call succeeded; then a cancellation point.
    void Check(SQLRETURN code);
    /// The same test for the result of a bulk-copy function.
    void CheckBcp(SQLRETURN result) const;
    /// Lets a stop request interrupt the fetches and bulk adds that follow.
    void EnableAsyncIfCancellable();

    /// Sets up blocks of at most maxRows rows, bound column by column.
    void PrepareBlockFetch(int maxRows);
    int GetRowArraySize() const { return m_rowArraySize; }
    /// Shortens the last block, if it is to have fewer rows than the others.
    void LimitRowArraySize(int rows);

    /// Fetches the next block; false at the end. A row that failed is an error.
    bool Fetch();
    int GetRowsFetched() const { return static_cast<int>(m_rowsFetched); }
    /// Adds the bound block to the table; false when the driver took only some of its rows.
    bool BulkAdd();

private:
    using TStep = SQLRETURN (TSQLStatement::*)();

    SQLRETURN StepExecDirect();
    SQLRETURN StepFetch();
    SQLRETURN StepBulkAdd();

    void Execute(const char* text, bool direct, bool updatable);
    void BindParameters();
    void SetAttribute(SQLINTEGER attribute, SQLPOINTER value);
    void SetRowArraySize(int rows);
    void SetAsync(bool on);

    /// Runs the step to its end; false when it finds no data.
    bool RunStep(TStep step);
    void Poll(TStep step);
    void RunWatched(TStep step);
    /// The handle through which another thread can cancel this statement's call.
    SQLHSTMT GetCancelHandle();
    void ReadMessages();
    bool AllRowsSucceeded(std::size_t rows) const;
    [[noreturn]] void Throw() const;

    CorvuDB::CDatabaseCv& m_database;
    bool m_collectMessages;
    Corvu::TProgress* m_dialog;
    CString m_text;
    std::vector<TParameter> m_parameters;
    SQLHSTMT m_handle = nullptr;
    SQLHSTMT m_idleHandle = nullptr; ///< runs nothing; see GetCancelHandle
    bool m_async = false;
    SQLRETURN m_code = SQL_SUCCESS;
    int m_rowArraySize = 1;
    std::vector<SQLUSMALLINT> m_rowStates;
    SQLULEN m_rowsFetched = 0;
    CorvuIO::TStringBufferA m_messages;
};

} // namespace CorvuPrivate
