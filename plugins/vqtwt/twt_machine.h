#pragma once

#include "plugins/vqtwt/shop.h"

namespace Vqtwt {

/// The path length between two operations that no path joins.
inline constexpr TValue kNoPath = -1;

/// A machine without a sequence, as the rest of the graph constrains it.
/// Its operations are known by their positions in the machine's list.
struct TTwtMachine
{
    /// The latest start of an operation that keeps the job from becoming later than it is.
    struct TDueDate
    {
        int job = 0;
        TValue latestStart = 0;
    };

    struct TTask
    {
        TValue time = 0;
        TValue head = 0;
        std::vector<TDueDate> dueDates; ///< of the jobs whose end the operation leads to, in job order
        std::vector<TValue> paths;      ///< longest path from its start to each other operation's, or kNoPath
    };

    std::vector<TTask> operations;
};

} // namespace Vqtwt
