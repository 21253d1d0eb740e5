#pragma once

#include "corvu/db/database.h"
#include "corvu/foundation/threads/semaphore.h"

#include <atomic>
#include <memory>
#include <optional>

namespace Corvu {
class TProgress;
}

namespace CorvuIO {
class TStringBufferA;
}

namespace CorvuPrivate {
class TCancelWatcher;
class TSQLStatement;
} // namespace CorvuPrivate

namespace CorvuDB {

/// A connection that knows what its driver can do, and lets only as many statements run at once as the
/// driver allows. Any thread may run statements; opening and closing need the connection to be idle.
///
/// Table names, conditions and database names are SQL, and are sent as they are given.
class CDatabaseCv : public CDatabase
{
public:
    enum TFieldType : int {
        ftBit,
        ftTinyInt,
        ftSmallInt,
        ftInt,
        ftSmallFloat,
        ftFloat,
        ftDateTime,
        ftAsciiString,
        ftUnicodeString,
        ftBinary
    };

    /// Holds one of the connection's statement units, or all of them, for a scope. The wait can be stopped.
    /// A closed connection throws CDBException.
    class CLock : public CorvuThread::CSemaLock
    {
    public:
        explicit CLock(CDatabaseCv& database, bool exclusive = false);
    };

    CDatabaseCv();
    ~CDatabaseCv() override;

    void Close() override;

    /// Asks for bulk copy from the next open on. False when its library is missing.
    bool EnableBcp();

    bool IsBcpSupported() const { return m_driver.bcp; }
    bool IsBulkAddSupported() const { return m_driver.bulkAdd; }
    bool IsTopSupported() const { return m_driver.top; }
    /// Whether a statement could start now; with exclusive, whether none runs.
    bool IsAvailable(bool exclusive = false) const;

    /// Runs a statement that returns no rows. A failure throws CDBException.
    void ExecSQL(const char* text, Corvu::TProgress* dialog = nullptr);
    /// Also appends the server's messages, a line each.
    void ExecSQL(const char* text, CorvuIO::TStringBufferA& messages);
    void Use(const char* databaseName);
    /// Removes all rows of the table.
    void Truncate(const char* table);
    /// Fails as CRecordsetCv::Open does.
    int CountRecords(const char* table, const char* condition = nullptr);

    /// The column name in the driver's quotes, so that it can only be read as a name.
    CString QuoteName(const char* name) const;

    static CString TypeToStr(TFieldType type);
    /// The ODBC SQL type that stands for the field type.
    static int TypeToRawType(TFieldType type);
    /// Throws CExcMessage for an empty name and for one with brackets or quotes.
    static void CheckFieldName(const char* name);

protected:
    void OnBeforeConnect() override;
    void OnConnected() override;

private:
    friend class CorvuPrivate::TSQLStatement;

    struct TDriverTraits
    {
        bool bcp = false;
        bool bulkAdd = false;
        bool truncate = false;
        bool top = false;
        bool async = false;
        /// A cancel interrupts every call on the connection, and closes the statement that it is given.
        bool cancelsWholeConnection = false;
        CString nameQuote;
    };

    void ClearFlags();
    void ReadKeywords();
    CorvuThread::CSemaphoreCv& GetSemaphore();
    /// Empty when the query gives no number.
    std::optional<int> PrivateCountRecords(const CString& query);

    bool m_bcpEnabled = false;
    TDriverTraits m_driver;
    std::atomic<bool> m_sysindexesUsable = true;
    std::unique_ptr<CorvuThread::CSemaphoreCv> m_semaphore;        ///< null while the connection is closed
    std::unique_ptr<CorvuPrivate::TCancelWatcher> m_cancelWatcher; ///< for a driver without asynchronous mode
};

} // namespace CorvuDB
