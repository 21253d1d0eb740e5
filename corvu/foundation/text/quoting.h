#pragma once

#include "platform/cstring.h"

namespace Corvu {

/// The text in double quotes, inner ones doubled: how messages show a name.
CString QuoteString(const char* text);
/// The text as an SQL string literal.
CString QuoteStringSQL(const char* text);
/// An SQL literal that, as a LIKE pattern, matches only the text itself.
CString QuoteStringLike(const char* text);
/// As QuoteStringLike, for the Access dialect.
CString QuoteStringLikeAcc(const char* text);
/// A LIKE pattern of the Access dialect, rewritten as a quoted pattern of the standard dialect.
CString PrepareAccLike(const char* pattern);

} // namespace Corvu
