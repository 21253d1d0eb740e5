#pragma once

#include "plugins/avq/chain/failure.h"

#include <new>

namespace Avq {

/// Runs a stage of the solver. Should memory run out, the program ends with that stage's message.
template <class TStage>
auto GuardMemory(const char* message, TStage stage)
{
    try {
        return stage();
    } catch (const std::bad_alloc&) {
        throw Chain::TFailure(message);
    }
}

} // namespace Avq
