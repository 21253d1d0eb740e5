#include "corvu/db/sql_statement.h"

#include "corvu/db/bcp_library.h"
#include "corvu/db/cancel_watcher.h"
#include "corvu/db/recordset.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/threads/progress.h"
#include "corvu/foundation/threads/thread.h"

#include <algorithm>
#include <thread>

namespace CorvuPrivate {

using CorvuThread::CThread;

namespace {

CString WithoutSourceTags(std::string_view text)
{
    for (const std::string_view tag : {"[Microsoft]", "[SQL Native Client]", "[SQL Server]"}) {
        if (text.starts_with(tag))
            text.remove_prefix(tag.size());
    }
    return CString(text);
}

} // namespace

TSQLStatement::TSQLStatement(CorvuDB::CDatabaseCv& database, bool collectMessages, Corvu::TProgress* dialog)
    : m_database(database), m_collectMessages(collectMessages), m_dialog(dialog)
{}

void TSQLStatement::ExecuteDirect(const char* text, std::vector<TParameter> parameters)
{
    m_parameters = std::move(parameters);
    Execute(text, true, false);
}

void TSQLStatement::ExecuteForRecordset(const CorvuDB::CRecordsetCv& recordset, bool updatable)
{
    m_rowArraySize = recordset.GetRecordsetParam().m_bulkRows;
    m_dialog = recordset.GetDialog();
    Execute(recordset.GetQuery(), false, updatable);
}

void TSQLStatement::Execute(const char* text, bool direct, bool updatable)
{
    CThread::Break();
    Check(SQLAllocHandle(SQL_HANDLE_STMT, m_database.GetHandle(), &m_handle));
    // A driver without time-outs still runs the statement.
    if (const unsigned seconds = m_database.GetQueryTimeout())
        SQLSetStmtAttr(m_handle, SQL_ATTR_QUERY_TIMEOUT, IntegerAttribute(seconds), 0);
    if (!direct) {
        SetAttribute(SQL_ATTR_CONCURRENCY,
                     IntegerAttribute(updatable ? SQL_CONCUR_LOCK : SQL_CONCUR_READ_ONLY));
        SetAttribute(SQL_ATTR_CURSOR_TYPE,
                     IntegerAttribute(updatable ? SQL_CURSOR_KEYSET_DRIVEN : SQL_CURSOR_FORWARD_ONLY));
    }
    BindParameters();

    m_text = text;
    EnableAsyncIfCancellable();
    if (!RunStep(&TSQLStatement::StepExecDirect))
        Throw();
    if (m_async)
        SetAsync(false);
}

void TSQLStatement::BindParameters()
{
    SQLUSMALLINT number = 0;
    for (auto& [bytes, rawType, valueType, length] : m_parameters) {
        length = bytes.GetSize();
        // The size counts characters, as a column's does; a driver may refuse a size of 0.
        const SQLULEN size =
            std::max<SQLULEN>(1, valueType == SQL_C_WCHAR ? length / sizeof(char16_t) : length);
        // An empty value still needs a buffer.
        static char16_t nothing = 0;
        void* data = length > 0 ? static_cast<void*>(bytes.GetData()) : &nothing;
        Check(SQLBindParameter(m_handle, ++number, SQL_PARAM_INPUT, valueType, rawType, size, 0, data, length,
                               &length));
    }
}

void TSQLStatement::FreeHandle()
{
    for (SQLHSTMT* handle : {&m_handle, &m_idleHandle}) {
        if (*handle)
            SQLFreeHandle(SQL_HANDLE_STMT, std::exchange(*handle, nullptr));
    }
    m_rowStates.clear();
}

int TSQLStatement::GetColumnCount()
{
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(m_handle, &count));
    return count;
}

void TSQLStatement::Check(SQLRETURN code)
{
    m_code = code;
    if (!SQL_SUCCEEDED(code))
        Throw();
    if (code == SQL_SUCCESS_WITH_INFO)
        ReadMessages();
    CThread::Break();
}

void TSQLStatement::CheckBcp(SQLRETURN result) const
{
    if (result != CorvuDB::TBcpLibrary::kSucceeded)
        m_database.ThrowDBException(SQL_ERROR, m_handle);
}

void TSQLStatement::Throw() const
{
    m_database.ThrowDBException(m_code, m_handle);
}

void TSQLStatement::SetAttribute(SQLINTEGER attribute, SQLPOINTER value)
{
    Check(SQLSetStmtAttr(m_handle, attribute, value, 0));
}

void TSQLStatement::EnableAsyncIfCancellable()
{
    if (!m_async && (m_dialog || CThread::CanBreak()))
        SetAsync(true);
}

void TSQLStatement::SetAsync(bool on)
{
    m_async = on;
    if (m_database.m_driver.async)
        SQLSetStmtAttr(m_handle, SQL_ATTR_ASYNC_ENABLE,
                       IntegerAttribute(on ? SQL_ASYNC_ENABLE_ON : SQL_ASYNC_ENABLE_OFF), SQL_IS_INTEGER);
}

void TSQLStatement::PrepareBlockFetch(int maxRows)
{
    m_rowArraySize = std::min(m_rowArraySize, maxRows);
    m_rowStates.resize(m_rowArraySize);
    SetAttribute(SQL_ATTR_ROW_BIND_TYPE, IntegerAttribute(SQL_BIND_BY_COLUMN));
    SetRowArraySize(m_rowArraySize);
    SetAttribute(SQL_ATTR_ROW_STATUS_PTR, m_rowStates.data());
    SetAttribute(SQL_ATTR_ROWS_FETCHED_PTR, &m_rowsFetched);
}

void TSQLStatement::SetRowArraySize(int rows)
{
    SetAttribute(SQL_ATTR_ROW_ARRAY_SIZE, IntegerAttribute(rows));
}

void TSQLStatement::LimitRowArraySize(int rows)
{
    if (rows < m_rowArraySize)
        SetRowArraySize(rows);
}

bool TSQLStatement::Fetch()
{
    if (!RunStep(&TSQLStatement::StepFetch))
        return false;
    if (!AllRowsSucceeded(m_rowsFetched))
        Throw();
    return m_rowsFetched > 0;
}

bool TSQLStatement::BulkAdd()
{
    // The driver leaves the states behind a short block alone.
    std::ranges::fill(m_rowStates, SQL_ROW_ADDED);
    if (!RunStep(&TSQLStatement::StepBulkAdd))
        Throw();
    return std::ranges::count(m_rowStates, SQL_ROW_ERROR) == 0;
}

bool TSQLStatement::AllRowsSucceeded(std::size_t rows) const
{
    return rows <= m_rowStates.size() &&
           std::all_of(m_rowStates.begin(), m_rowStates.begin() + rows, [](SQLUSMALLINT state) {
               return state == SQL_ROW_SUCCESS || state == SQL_ROW_SUCCESS_WITH_INFO;
           });
}

SQLRETURN TSQLStatement::StepExecDirect()
{
    return SQLExecDirect(m_handle, InputText(m_text), SQL_NTS);
}

SQLRETURN TSQLStatement::StepFetch()
{
    return SQLFetchScroll(m_handle, SQL_FETCH_NEXT, 0);
}

SQLRETURN TSQLStatement::StepBulkAdd()
{
    return SQLBulkOperations(m_handle, SQL_ADD);
}

bool TSQLStatement::RunStep(TStep step)
{
    if (m_async && CThread::CanBreak() && !m_database.m_driver.async)
        RunWatched(step);
    else
        Poll(step);

    CThread::Break();
    if (m_code == SQL_NO_DATA)
        return false;
    if (!SQL_SUCCEEDED(m_code))
        Throw();
    return true;
}

void TSQLStatement::Poll(TStep step)
{
    bool mayCancel = CThread::CanBreak();
    // A handle cannot be freed while its call goes on, so the dialog must not end the thread from in here.
    const CThread::CBreakLock breakLock;
    for (;;) {
        m_code = (this->*step)();
        ReadMessages();
        if (m_code != SQL_STILL_EXECUTING)
            return;
        if (mayCancel && CThread::IsBroken())
            mayCancel = SQLCancel(m_handle) != SQL_SUCCESS;
        std::this_thread::sleep_for(kPollInterval);
    }
}

void TSQLStatement::RunWatched(TStep step)
{
    {
        const TCancelWatcher::TCall call(*m_database.m_cancelWatcher, GetCancelHandle());
        m_code = (this->*step)();
    }
    ReadMessages();
}

SQLHSTMT TSQLStatement::GetCancelHandle()
{
    if (!m_database.m_driver.cancelsWholeConnection)
        return m_handle;
    // Given our own handle, such a cancel would free the rows that the running call works on.
    if (!m_idleHandle) {
        const SQLRETURN code = SQLAllocHandle(SQL_HANDLE_STMT, m_database.GetHandle(), &m_idleHandle);
        if (!SQL_SUCCEEDED(code))
            m_database.ThrowDBException(code);
    }
    return m_idleHandle;
}

void TSQLStatement::ReadMessages()
{
    if (!m_collectMessages)
        return;
    for (const CString& text : ReadDiagnostics(SQL_HANDLE_STMT, m_handle)) {
        const CString message = WithoutSourceTags(text.View());
        if (m_dialog)
            m_dialog->ProcessSQLMsg(message);
        m_messages.Append(message + Corvu::strEol);
    }
}

} // namespace CorvuPrivate
