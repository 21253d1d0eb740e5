#pragma once

#include "plugins/vqls/stage_problem.h"

namespace Vqls {

/// The graph of a flow shop in which some stages are fixed. An open stage has no machine arcs, as if it
/// had a machine for every job. No arc leads to an earlier stage, so longest paths take one pass.
class TFfsGraph
{
public:
    /// The shop must outlive the graph.
    explicit TFfsGraph(const TShop& shop);

    /// Replaces the stage's machine arcs. The sequences must hold every job once.
    void Fix(int stage, TStageSequences sequences);
    void Unfix(int stage);

    /// The sequences of all stages; those of an open stage give each job a machine of its own.
    const std::vector<TStageSequences>& Sequences() const { return m_sequences; }

    TValue TotalWeightedTardiness() const;

    /// The heads and local due dates that the other stages impose on an open one.
    TStageProblem StageProblem(int stage) const;

private:
    /// A row for each job's operation, a column for each job that it may delay; kNone where it cannot.
    using TDueDateTable = std::vector<std::vector<TValue>>;

    std::vector<TValue> Arrivals(int stage) const;
    TDueDateTable LatestCompletions(int stage) const;

    const TShop& m_shop;
    std::vector<TStageSequences> m_sequences;
};

} // namespace Vqls
