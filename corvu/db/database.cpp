#include "corvu/db/database.h"

#include "corvu/db/db_exception.h"
#include "corvu/db/odbc.h"
#include "corvu/foundation/text/string_helpers.h"

#include <cstring>

namespace CorvuDB {

using namespace CorvuPrivate;

CDatabase::~CDatabase()
{
    Free();
}

bool CDatabase::Open(const char* connect, unsigned options)
{
    constexpr const char* kPrefix = "ODBC;";
    if (!connect || !Corvu::StringStartsWithIC(connect, kPrefix))
        AfxThrowInvalidArgException();
    return OpenEx(connect + std::strlen(kPrefix), options);
}

bool CDatabase::OpenEx(const char* connect, unsigned options)
{
    Close();
    m_connectError.Empty();
    try {
        AllocateHandles();
        OnBeforeConnect();
        if (!Connect(connect)) {
            Close();
            return false;
        }
        m_updatable = !(options & openReadOnly);
        if (!m_updatable)
            SQLSetConnectAttr(m_connection, SQL_ATTR_ACCESS_MODE, IntegerAttribute(SQL_MODE_READ_ONLY), 0);
        OnConnected();
        return true;
    } catch (...) {
        Close();
        throw;
    }
}

void CDatabase::Close()
{
    Free();
}

void CDatabase::ThrowDBException(TReturnCode code, TOdbcHandle statement) const
{
    throw CDBException(code, m_connection, statement);
}

void CDatabase::AllocateHandles()
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment)))
        throw CMemoryException();
    // Under version 3, dates get type numbers that the columns take for text, and a statement that changes
    // no row ends in SQL_NO_DATA.
    SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, IntegerAttribute(SQL_OV_ODBC2), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection)))
        throw CMemoryException();
}

bool CDatabase::Connect(const char* connect)
{
    const SQLRETURN code = SQLDriverConnect(m_connection, nullptr, InputText(CString(connect)), SQL_NTS,
                                            nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    m_connected = SQL_SUCCEEDED(code);
    if (!m_connected)
        m_connectError = CDBException(code, m_connection, nullptr).what();
    return m_connected;
}

void CDatabase::Free()
{
    // A driver may refuse to disconnect in the middle of a transaction.
    if (m_connected && !SQL_SUCCEEDED(SQLDisconnect(m_connection))) {
        SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK);
        SQLDisconnect(m_connection);
    }
    if (m_connection)
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    if (m_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
    m_environment = m_connection = nullptr;
    m_connected = m_updatable = false;
}

} // namespace CorvuDB
