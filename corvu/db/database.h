#pragma once

#include "corvu/db/odbc_types.h"
#include "platform/cstring.h"

namespace CorvuDB {

/// A plain ODBC connection. It never prompts, and keeps no copy of the connect string, which may hold a
/// password.
class CDatabase
{
public:
    enum TOpenOptions : unsigned { openReadOnly = 1 };

    CDatabase() = default;
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    /// OpenEx for a connect string that begins with "ODBC;" in any case; another one is an invalid argument.
    bool Open(const char* connect, unsigned options = 0);
    /// Closes the former connection and connects. False when the driver manager or the server refuses.
    virtual bool OpenEx(const char* connect, unsigned options = 0);
    virtual void Close();

    bool IsOpen() const { return m_connected; }
    bool CanUpdate() const { return m_updatable; }
    /// Why the last open returned false.
    const CString& GetConnectError() const { return m_connectError; }
    TOdbcHandle GetHandle() const { return m_connection; }

    /// The time that each later statement may take; 0 sets no limit.
    void SetQueryTimeout(unsigned seconds) { m_queryTimeout = seconds; }
    unsigned GetQueryTimeout() const { return m_queryTimeout; }

    /// Throws CDBException with the text of the statement's, or else the connection's, last call.
    [[noreturn]] void ThrowDBException(TReturnCode code, TOdbcHandle statement = nullptr) const;

protected:
    /// The moment for attributes that must be set on the handle before it connects.
    virtual void OnBeforeConnect() {}
    /// An exception from here closes the connection again.
    virtual void OnConnected() {}

private:
    void AllocateHandles();
    bool Connect(const char* connect);
    void Free();

    TOdbcHandle m_environment = nullptr;
    TOdbcHandle m_connection = nullptr;
    bool m_connected = false;
    bool m_updatable = false;
    unsigned m_queryTimeout = 0;
    CString m_connectError;
};

} // namespace CorvuDB
