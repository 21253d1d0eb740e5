#pragma once

#include "plugins/avq/graph.h"

#include <span>

namespace Avq {

/// An order of two operations on a machine that no move may turn round.
struct TFixedPair
{
    int earlier = kSource;
    int later = kSource;
};

/// A stretch of the critical path, by indexes into it; both ends belong to it.
struct TStretch
{
    int first = 0;
    int last = 0;
};

/// The moves within the stretch that may shorten the critical path, with their estimates: the forward
/// interchanges, then the backward interchanges, then the swaps. With operations of time 0, or a job that
/// returns to a machine, some of them may close a cycle.
std::vector<TMove> CandidateMoves(const TGraph& graph, TStretch stretch,
                                  std::span<const TFixedPair> fixedPairs);

} // namespace Avq
