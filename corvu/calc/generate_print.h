#pragma once

#include "corvu/foundation/text/messages.h"
#include "platform/cstring.h"

namespace CorvuCalc {

/// One line of source that prints the message with %1 to %9 filled in; empty when there is nothing to print.
/// Each text is source too: a string literal, which is merged into the message, or an expression.
/// Characters of the message that are not printable ASCII are dropped.
CString GeneratePrint(const char* message, Corvu::TInserts texts);

template <Corvu::Insert... Texts>
CString GeneratePrint(const char* message, const Texts&... texts)
{
    return GeneratePrint(message, Corvu::TInserts{static_cast<const char*>(texts)...});
}

/// Takes the program's or the library's text of that number as the message.
template <Corvu::Insert... Texts>
CString GeneratePrint(unsigned id, const Texts&... texts)
{
    return GeneratePrint(Corvu::LoadAnyString(id), texts...);
}

} // namespace CorvuCalc
