#pragma once

// The ODBC types that the exported headers need. The driver manager's own headers bring macros such as BOOL,
// so only source files include them, through odbc.h.
namespace CorvuDB {

using TOdbcHandle = void*;
using TReturnCode = short;
/// A value's length in bytes, or the code for null or for an unknown length.
using TIndicator = long;

} // namespace CorvuDB
