#pragma once

#include "plugins/vqtwt/twt_machine.h"
#include "plugins/vqtwt/twt_rule.h"

namespace Vqtwt {

/// An order of one machine's operations.
struct TTwtSequence
{
    TValue value = kNone;       ///< the graph's objective with this order; kNone when none was found
    std::vector<int> positions; ///< in the machine's list
};

struct TSubproblemLimits
{
    int beam = 1;         ///< operations tried at each level; from ten operations on, their number decides
    int slack = 0;        ///< how long after the earliest completion a tried operation may start
    TValue bound = kNone; ///< the highest objective that is accepted
};

/// Looks for the order of the machine that raises the graph's objective the least, by a beam search
/// along the rule's priorities. The order keeps every path of the graph, so fixing it makes no cycle.
TTwtSequence SolveSubproblem(TTwtMachine machine, TValue objective, const TTwtRule& rule,
                             const TSubproblemLimits& limits);

} // namespace Vqtwt
