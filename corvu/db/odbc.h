#pragma once

#include "corvu/db/odbc_types.h"
#include "platform/array.h"

#include <sql.h>
#include <sqlext.h>

#include <type_traits>

namespace CorvuPrivate {

static_assert(std::is_same_v<CorvuDB::TOdbcHandle, SQLHANDLE>);
static_assert(std::is_same_v<CorvuDB::TReturnCode, SQLRETURN>);
static_assert(std::is_same_v<CorvuDB::TIndicator, SQLLEN>);
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

/// An integer attribute travels in the place of a pointer.
inline SQLPOINTER IntegerAttribute(SQLULEN value)
{
    return reinterpret_cast<SQLPOINTER>(value);
}

/// A text for a call that only reads it.
inline SQLCHAR* InputText(const char* text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

/// The texts of the diagnostic records that the last call left on the handle.
CStringArray ReadDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle);

} // namespace CorvuPrivate
