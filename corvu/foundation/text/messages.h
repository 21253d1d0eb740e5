#pragma once

#include "platform/cstring.h"

#include <concepts>
#include <initializer_list>

class CException;
class COleDateTimeSpan;
class TStringTable;

namespace Corvu {

/// The texts for the placeholders %1 to %9, in order; a null or missing one counts as empty.
using TInserts = std::initializer_list<const char*>;

template <class T>
concept Insert = std::convertible_to<const T&, const char*>;

/// Names the program's own texts. The table must outlive its use; until it is set, every text is empty.
void SetAppStrings(const TStringTable& table);

/// The program's text of that number, unfilled; empty when it has none.
const char* LoadAppString(unsigned id);
/// The library's text of that number, unfilled; empty when it has none.
const char* LoadLibString(unsigned id);
/// The program's text of that number, or else the library's.
const char* LoadAnyString(unsigned id);

/// Replaces %1 to %9 by the inserts and %A to %Z by "?". Inserts are not scanned again.
CString FillPlaceholders(const char* format, TInserts inserts);

template <Insert... Inserts>
CString AfxString(const char* format, const Inserts&... inserts)
{
    return FillPlaceholders(format, {static_cast<const char*>(inserts)...});
}

/// The program's text of that number, filled.
template <Insert... Inserts>
CString AfxString(unsigned id, const Inserts&... inserts)
{
    return AfxString(LoadAppString(id), inserts...);
}

/// The given module's text of that number, filled.
CString AfxString(const TStringTable& module, unsigned id, TInserts inserts = {});

/// The exception's whole message; for one without a message, "Unclassified" and its class.
CString GetExceptionMsg(const CException& exception, unsigned* helpContext = nullptr);

/// "Time spent: 01:02:03", without whole days; empty for a null span.
CString FormatTimeSpent(const COleDateTimeSpan& span);

} // namespace Corvu

namespace CorvuPrivate {

/// The library's text of that number, filled.
template <Corvu::Insert... Inserts>
CString AfxLibString(unsigned id, const Inserts&... inserts)
{
    return Corvu::AfxString(Corvu::LoadLibString(id), inserts...);
}

} // namespace CorvuPrivate
