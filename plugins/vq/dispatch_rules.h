#pragma once

#include <span>

namespace Vq {

class TDGraph;
class TMachineTable;
class TProblem;
struct TMach;
struct TOp;
struct TOutcome;

/// An operation whose predecessors are all placed.
struct TCandidate
{
    const TOp* operation;
    double release; ///< its head in the release graph
    double due;     ///< its due start there
};

/// What a rule wants placed next.
struct TDispatch
{
    const TOp* operation;
    const TMach* machine;
    bool update; ///< whether the release graph is to be timed anew afterwards
};

/// Chooses among at least one candidate. Of equal candidates, and of equal machines, the first wins.
using TDispatchRule = TDispatch (*)(const TProblem& problem, const TMachineTable& table,
                                    std::span<const TCandidate> candidates, const TDGraph& release);

/// The candidate with the smallest due start, on the machine that completes it first.
TDispatch SmallestDueStartRule(const TProblem& problem, const TMachineTable& table,
                               std::span<const TCandidate> candidates, const TDGraph& release);

/// The same among the candidates that are released by the earliest time at which any could be complete.
TDispatch ActiveScheduleRule(const TProblem& problem, const TMachineTable& table,
                             std::span<const TCandidate> candidates, const TDGraph& release);

/// The candidate whose place in the queue costs the jobs most, by `LookAheadScore`, among those that do
/// not keep a machine waiting needlessly. Of equal scores the smaller due start wins.
TDispatch LookAheadRule(const TProblem& problem, const TMachineTable& table,
                        std::span<const TCandidate> candidates, const TDGraph& release);

/// The machine of the table that completes the candidate first, setups included.
const TMach* ChooseMachine(const TMachineTable& table, const TCandidate& candidate);

/// A smooth weighted tardiness, which also grows as an early job nears its due date.
double LookAheadScore(const TOutcome& outcome);

} // namespace Vq
