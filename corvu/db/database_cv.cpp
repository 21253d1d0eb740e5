#include "corvu/db/database_cv.h"

#include "corvu/db/bcp_library.h"
#include "corvu/db/cancel_watcher.h"
#include "corvu/db/db_exception.h"
#include "corvu/db/odbc.h"
#include "corvu/db/query_text.h"
#include "corvu/db/recordset.h"
#include "corvu/db/sql_statement.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/quoting.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/res/db_texts.h"
#include "corvu/res/foundation_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace CorvuDB {

using namespace CorvuPrivate;

namespace {

struct TTypeEntry
{
    unsigned textId;
    int rawType;
};

const TTypeEntry& EntryOf(CDatabaseCv::TFieldType type)
{
    static constexpr TTypeEntry kTypes[] = {
        {IDS_LIB_FIELD_BIT, SQL_BIT},
        {IDS_LIB_FIELD_TINY_INT, SQL_TINYINT},
        {IDS_LIB_FIELD_SMALL_INT, SQL_SMALLINT},
        {IDS_LIB_INTEGER, SQL_INTEGER},
        {IDS_LIB_FIELD_SMALL_FLOAT, SQL_REAL},
        {IDS_LIB_FIELD_FLOAT, SQL_DOUBLE},
        {IDS_LIB_FIELD_DATE_TIME, SQL_DATETIME},
        {IDS_LIB_FIELD_ASCII, SQL_VARCHAR},
        {IDS_LIB_FIELD_UNICODE, SQL_WVARCHAR},
        {IDS_LIB_FIELD_BINARY, SQL_BINARY},
    };
    if (type < 0 || type >= std::ssize(kTypes))
        AfxThrowInvalidArgException();
    return kTypes[type];
}

/// 0 when the driver does not tell.
template <class Number>
Number ReadNumberInfo(SQLHDBC connection, SQLUSMALLINT kind)
{
    Number value = 0;
    return SQL_SUCCEEDED(SQLGetInfo(connection, kind, &value, sizeof value, nullptr)) ? value : 0;
}

/// Empty when the driver does not tell.
CString ReadTextInfo(SQLHDBC connection, SQLUSMALLINT kind)
{
    constexpr SQLSMALLINT kRoom = 16 * 1024;
    std::string text(kRoom + 1, '\0');
    SQLSMALLINT length = 0;
    return SQL_SUCCEEDED(SQLGetInfo(connection, kind, text.data(), kRoom, &length)) ? text.c_str() : "";
}

bool IsBcpOn(SQLHDBC connection)
{
    SQLULEN value = 0;
    return SQL_SUCCEEDED(SQLGetConnectAttr(connection, TBcpLibrary::kConnectAttribute, &value,
                                           SQL_IS_UINTEGER, nullptr)) &&
           value == TBcpLibrary::kSwitchedOn;
}

// Both aggregates have an alias, since some drivers would name the column "count(*)", a bad field name.

CString SystemCountQuery(const CString& table)
{
    const int dots = table.Find("..");
    const CString database = dots < 0 ? CString() : table.Left(dots + 2);
    return CreateQuery(database + "sysindexes", "max(\"rows\") as row_total",
                       "id = object_id(" + Corvu::QuoteStringSQL(table) + ") and indid in (0,1)");
}

CString PlainCountQuery(const char* table, const char* condition)
{
    return CreateQuery(table, "count(*) as row_total", condition);
}

} // namespace

CDatabaseCv::CLock::CLock(CDatabaseCv& database, bool exclusive)
    : CSemaLock(database.GetSemaphore(), exclusive ? kAll : 1)
{}

CDatabaseCv::CDatabaseCv() = default;
CDatabaseCv::~CDatabaseCv() = default;

void CDatabaseCv::Close()
{
    CDatabase::Close();
    ClearFlags();
}

void CDatabaseCv::ClearFlags()
{
    m_driver = {};
    m_sysindexesUsable = true;
    m_semaphore.reset();
    m_cancelWatcher.reset();
}

bool CDatabaseCv::EnableBcp()
{
    return m_bcpEnabled = TBcpLibrary::Load();
}

void CDatabaseCv::OnBeforeConnect()
{
    if (m_bcpEnabled)
        SQLSetConnectAttr(GetHandle(), TBcpLibrary::kConnectAttribute,
                          IntegerAttribute(TBcpLibrary::kSwitchedOn), SQL_IS_INTEGER);
}

void CDatabaseCv::OnConnected()
{
    const SQLHDBC handle = GetHandle();
    m_driver.bcp = m_bcpEnabled && IsBcpOn(handle);
    m_driver.bulkAdd = ReadNumberInfo<SQLUINTEGER>(handle, SQL_KEYSET_CURSOR_ATTRIBUTES1) & SQL_CA1_BULK_ADD;
    m_driver.async = ReadNumberInfo<SQLUINTEGER>(handle, SQL_ASYNC_MODE) != SQL_AM_NONE;
    m_driver.cancelsWholeConnection = ReadTextInfo(handle, SQL_DBMS_NAME) == "SQLite";
    m_driver.nameQuote = ReadTextInfo(handle, SQL_IDENTIFIER_QUOTE_CHAR).Trim();
    ReadKeywords();
    if (!m_driver.async)
        m_cancelWatcher = std::make_unique<TCancelWatcher>();

    const int units = ReadNumberInfo<SQLUSMALLINT>(handle, SQL_MAX_CONCURRENT_ACTIVITIES);
    m_semaphore = std::make_unique<CorvuThread::CSemaphoreCv>(std::max(units, 1));
}

void CDatabaseCv::ReadKeywords()
{
    CString words = ',' + ReadTextInfo(GetHandle(), SQL_KEYWORDS).MakeLower() + ',';
    words.Replace(' ', ',');
    m_driver.truncate = words.Find(",truncate,") >= 0;
    m_driver.top = words.Find(",top,") >= 0;
}

CorvuThread::CSemaphoreCv& CDatabaseCv::GetSemaphore()
{
    if (!m_semaphore)
        throw CDBException("The database connection is not open.");
    return *m_semaphore;
}

bool CDatabaseCv::IsAvailable(bool exclusive) const
{
    return m_semaphore && m_semaphore->GetFreeCount() >= (exclusive ? m_semaphore->GetMaxCount() : 1);
}

void CDatabaseCv::ExecSQL(const char* text, Corvu::TProgress* dialog)
{
    const CLock lock(*this);
    TSQLStatement(*this, dialog != nullptr, dialog).ExecuteDirect(text);
}

void CDatabaseCv::ExecSQL(const char* text, CorvuIO::TStringBufferA& messages)
{
    const CLock lock(*this);
    TSQLStatement statement(*this, true);
    statement.ExecuteDirect(text);
    messages.Append(statement.GetMessages());
}

void CDatabaseCv::Use(const char* databaseName)
{
    ExecSQL(strUse + databaseName);
}

void CDatabaseCv::Truncate(const char* table)
{
    ExecSQL(CString(m_driver.truncate ? "truncate table " : "delete from ") + table);
}

int CDatabaseCv::CountRecords(const char* table, const char* condition)
{
    const bool temporary = Corvu::StringStartsWith(table, Corvu::strPound);
    if (m_sysindexesUsable && !condition && !temporary) {
        try {
            // The system table has no count for a view or a missing table.
            if (const std::optional<int> count = PrivateCountRecords(SystemCountQuery(table)))
                return *count;
        } catch (const CorvuThread::CExcBreak&) {
            throw;
        } catch (const CException&) {
            m_sysindexesUsable = false;
        }
    }
    return PrivateCountRecords(PlainCountQuery(table, condition)).value_or(0);
}

std::optional<int> CDatabaseCv::PrivateCountRecords(const CString& query)
{
    CRecordsetCv result;
    result.Open(*this, query, 1);
    if (result.IsEmpty())
        return std::nullopt;

    const CColumn& count = result.GetColumn(0);
    if (count.IsNull(0) || count.GetType() < ftTinyInt || count.GetType() > ftFloat)
        return std::nullopt;
    return CorvuMath::rint(count.GetDouble(0));
}

CString CDatabaseCv::QuoteName(const char* name) const
{
    const CString& quote = m_driver.nameQuote;
    if (quote.IsEmpty() && !Corvu::IsAlnumU(name))
        ThrowLibMessage(IDS_LIB_BAD_FIELD_NAME, name);

    CString inner = name;
    inner.Replace(quote, quote + quote);
    return quote + inner + quote;
}

CString CDatabaseCv::TypeToStr(TFieldType type)
{
    return AfxLibString(EntryOf(type).textId);
}

int CDatabaseCv::TypeToRawType(TFieldType type)
{
    return EntryOf(type).rawType;
}

void CDatabaseCv::CheckFieldName(const char* name)
{
    if (!name || !*name || std::strpbrk(name, "()[]`'\""))
        ThrowLibMessage(IDS_LIB_BAD_FIELD_NAME, name);
}

} // namespace CorvuDB
