#include "tests/corvu/db/driver_tap.h"

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <tuple>

#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

namespace {

constexpr SQLINTEGER kBulkCopyAttribute = 1219;

Testing::TDriverTap* tap = nullptr;
SQLUSMALLINT* rowStates = nullptr;
SQLPOINTER bulkCopySetting = nullptr;

SQLRETURN FailRow(SQLRETURN code)
{
    if (!tap || tap->failedRow < 0 || !SQL_SUCCEEDED(code))
        return code;
    rowStates[tap->failedRow] = SQL_ROW_ERROR;
    return SQL_SUCCESS_WITH_INFO;
}

} // namespace

Testing::TDriverTap::TDriverTap()
{
    tap = this;
    bulkCopySetting = nullptr;
}

Testing::TDriverTap::~TDriverTap()
{
    tap = nullptr;
}

SQLRETURN SQLGetInfo(SQLHDBC connection, SQLUSMALLINT kind, SQLPOINTER value, SQLSMALLINT size,
                     SQLSMALLINT* length)
{
    if (tap && kind == SQL_KEYWORDS)
        std::snprintf(static_cast<char*>(value), size, "%s", tap->keywords.c_str());
    else if (tap && tap->asynchronous && kind == SQL_ASYNC_MODE)
        *static_cast<SQLUINTEGER*>(value) = SQL_AM_STATEMENT;
    else if (tap && kind == SQL_MAX_CONCURRENT_ACTIVITIES)
        *static_cast<SQLUSMALLINT*>(value) = tap->concurrentStatements;
    else
        return REAL(SQLGetInfo)(connection, kind, value, size, length);
    return SQL_SUCCESS;
}

SQLRETURN SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    if (attribute == kBulkCopyAttribute)
        bulkCopySetting = value;
    return REAL(SQLSetConnectAttr)(connection, attribute, value, length);
}

SQLRETURN SQLGetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER size,
                            SQLINTEGER* length)
{
    if (!tap || !tap->bulkCopy || attribute != kBulkCopyAttribute)
        return REAL(SQLGetConnectAttr)(connection, attribute, value, size, length);
    *static_cast<SQLULEN*>(value) = reinterpret_cast<SQLULEN>(bulkCopySetting);
    return SQL_SUCCESS;
}

SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    if (tap && attribute == SQL_ATTR_ROW_STATUS_PTR)
        rowStates = static_cast<SQLUSMALLINT*>(value);
    return REAL(SQLSetStmtAttr)(statement, attribute, value, length);
}

SQLRETURN SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    if (!tap)
        return REAL(SQLExecDirect)(statement, text, length);
    if (tap->isBusy && tap->isBusy())
        return SQL_STILL_EXECUTING;

    std::string sql = tap->statements.emplace_back(reinterpret_cast<const char*>(text));
    for (const auto& [start, replacement] : tap->replacements) {
        if (sql.starts_with(start))
            sql = replacement;
    }
    return REAL(SQLExecDirect)(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
}

SQLRETURN SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT number, SQLCHAR* name, SQLSMALLINT size,
                         SQLSMALLINT* nameLength, SQLSMALLINT* type, SQLULEN* columnSize,
                         SQLSMALLINT* decimals, SQLSMALLINT* nullable)
{
    const SQLRETURN code =
        REAL(SQLDescribeCol)(statement, number, name, size, nameLength, type, columnSize, decimals, nullable);
    if (tap && SQL_SUCCEEDED(code)) {
        const auto found = tap->columnTypes.find(reinterpret_cast<const char*>(name));
        if (found != tap->columnTypes.end())
            std::tie(*type, *columnSize) = found->second;
    }
    return code;
}

SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT type, SQLPOINTER buffer,
                     SQLLEN length, SQLLEN* indicators)
{
    if (tap)
        tap->boundLengths.push_back(length);
    return REAL(SQLBindCol)(statement, number, type, buffer, length, indicators);
}

SQLRETURN SQLCancel(SQLHSTMT statement)
{
    if (!tap || !tap->asynchronous)
        return REAL(SQLCancel)(statement);
    // The first try does not get through.
    return ++tap->cancels == 1 ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN SQLFetchScroll(SQLHSTMT statement, SQLSMALLINT orientation, SQLLEN offset)
{
    if (tap && tap->onFetch)
        tap->onFetch();
    return FailRow(REAL(SQLFetchScroll)(statement, orientation, offset));
}

SQLRETURN SQLBulkOperations(SQLHSTMT statement, SQLSMALLINT operation)
{
    return FailRow(REAL(SQLBulkOperations)(statement, operation));
}

SQLRETURN SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state,
                        SQLINTEGER* nativeError, SQLCHAR* text, SQLSMALLINT size, SQLSMALLINT* length)
{
    if (!tap || tap->diagnostics.empty())
        return REAL(SQLGetDiagRec)(type, handle, record, state, nativeError, text, size, length);
    if (record > std::ssize(tap->diagnostics))
        return SQL_INVALID_HANDLE;
    std::snprintf(reinterpret_cast<char*>(text), size, "%s", tap->diagnostics[record - 1].c_str());
    return SQL_SUCCESS;
}
