#pragma once

#include "platform/cstring.h"

namespace CorvuDB {

/// "select FIELDS from TABLE where CONDITION order by ORDER". No fields means all; an empty condition or
/// order leaves its clause out.
CString CreateQuery(const char* table, const CString& fields = {}, const CString& condition = {},
                    const CString& order = {});

/// Makes a select return at most maxRows rows (at least one) by a "top" clause. Other statements, and a
/// select that asks for no more rows or for a percentage, stay as they are. A "top" without a number throws.
CString ApplyTopClause(const char* query, int maxRows);

} // namespace CorvuDB
