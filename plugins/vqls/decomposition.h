#pragma once

#include "plugins/vqls/ffs_graph.h"

#include <iosfwd>

namespace Vqls {

class TRandom;
struct TStageSolution;

/// One run of the heuristic, in its two phases. The arguments must outlive it.
class TDecomposition
{
public:
    TDecomposition(const TShop& shop, TRandom& random, std::ostream& out);

    /// Fixes the stages, the hardest first, and returns the first complete schedule.
    TSchedule Construct();
    /// After Construct: takes turns between local search and solving the stages again.
    /// The result is never worse than the first schedule.
    TSchedule Refine();

private:
    TStageSolution Solve(int stage);
    void FixBottleneck();
    void ImproveStages();
    TSchedule Current() const { return {m_graph.Sequences(), m_value}; }

    const TShop& m_shop;
    TRandom& m_random;
    std::ostream& m_out;
    TFfsGraph m_graph;
    std::vector<int> m_fixedOrder;
    TValue m_value = kNone;
};

} // namespace Vqls
