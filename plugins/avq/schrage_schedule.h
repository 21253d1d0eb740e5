#pragma once

#include "plugins/avq/one_machine_problem.h"

namespace Avq {

inline constexpr int kNoPosition = -1;

/// The schedule that, whenever the machine is free, starts the available operation with the largest tail.
/// Its critical chain runs from `last` along the back links.
struct TSchrageSchedule
{
    struct TEntry
    {
        TTime start = 0;
        int backLink = kNoPosition; ///< the operation that it had to wait for
        bool isDelayLink = false;   ///< it waited for a delay, not for the machine
    };

    /// The problem must be propagated and not empty.
    explicit TSchrageSchedule(const TOneMachineProblem& problem);

    TTime Start(int position) const { return entries[position].start; }
    int BackLink(int position) const { return entries[position].backLink; }
    bool IsDelayLink(int position) const { return entries[position].isDelayLink; }

    std::vector<int> sequence;
    std::vector<TEntry> entries; ///< by position
    TTime value = -1;
    int last = kNoPosition; ///< the first operation that reaches the value
};

} // namespace Avq
