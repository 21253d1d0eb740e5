#pragma once

#include "corvu/foundation/text/exc_message.h"

namespace Testing {

/// The message of the CExcMessage that the action throws, as it was built; empty when it throws none.
template <class Action>
CString ThrownText(Action action)
{
    try {
        action();
    } catch (const Corvu::CExcMessage& e) {
        return e.GetMessage();
    }
    return {};
}

} // namespace Testing
