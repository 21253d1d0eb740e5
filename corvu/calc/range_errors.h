#pragma once

#include "platform/exception.h"

#include <new>

// The messages for a script that asks for more than the calculator can hold.
namespace CorvuPrivate {

/// The whole number as an int; outside the range it throws "integer too large".
int CheckedInt(double wholeNumber);

/// Throws "Out of memory".
[[noreturn]] void ThrowOutOfMemory();

/// Returns the action's result. A lack of memory ends it with a message, like any other fault of a script.
template <class Action>
auto WithMemoryMessage(Action action)
{
    try {
        return action();
    } catch (const CMemoryException&) {
        ThrowOutOfMemory();
    } catch (const std::bad_alloc&) {
        ThrowOutOfMemory();
    }
}

} // namespace CorvuPrivate
