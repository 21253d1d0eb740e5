#pragma once

#include "platform/cstring.h"

#include <exception>
#include <utility>

namespace Corvu {

/// The message of the exception being handled, which must be a std::exception. Call it in a handler only.
CString GetCurrentExceptionMsg();

/// Shows the message of the exception being handled. Call it in a handler only.
void ReportCurrentException() noexcept;

/// Runs the action where Qt calls us: an exception is reported to the user and goes no further.
/// Returns false when the action ended that way.
template <class Action>
bool Guarded(Action&& action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception&) {
        ReportCurrentException();
        return false;
    }
}

} // namespace Corvu
