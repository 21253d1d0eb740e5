#pragma once

#include "plugins/vqtwt/shop.h"
#include "plugins/vqtwt/twt_machine.h"

namespace Vqtwt {

inline constexpr int kNoNode = -1;

/// An operation in the graph. Every arc that leaves it is as long as its processing time.
struct TTwtNode
{
    int job = 0;
    int step = 0; ///< its place in the job's route, from 0
    TValue time = 0;
    TValue head = 0; ///< earliest start
    int routeNext = kNoNode;
    int machinePrevious = kNoNode;
    int machineNext = kNoNode;
};

/// The disjunctive graph of a job shop: the routes, and the arcs of the machine sequences fixed so far.
/// Heads and local due dates are brought up to date when they are asked for.
class TTwtGraph
{
public:
    /// The shop must outlive the graph.
    explicit TTwtGraph(const TShop& shop);

    const TShop& Shop() const { return m_shop; }

    /// Joins the machine's operations, given by their positions in its list (which is in job order).
    void FixSequence(int machine, const std::vector<int>& positions);
    void RemoveSequence(int machine);
    /// The positions that were fixed; empty for an open machine.
    const std::vector<int>& Sequence(int machine) const { return m_sequences[machine]; }

    /// The total weighted tardiness. Like all that follows, throws a TFailure if the arcs form a cycle.
    TValue Objective();
    TValue Makespan();
    TValue Completion(int job);
    const TTwtNode& Operation(int machine, int position);

    /// The heads, local due dates and paths of an open machine's operations.
    TTwtMachine OpenMachine(int machine);

private:
    void UpdateHeads();
    void UpdateDueDates();
    std::vector<TValue> PathsTo(const std::vector<int>& targets) const;

    const TShop& m_shop;
    std::vector<TTwtNode> m_nodes;
    std::vector<std::vector<int>> m_machineNodes;
    std::vector<std::vector<int>> m_sequences;

    std::vector<int> m_order; ///< the nodes, each after all that lead to it
    std::vector<TValue> m_completions;
    std::vector<TValue> m_latestStarts; ///< a row for each node, a column for each job; kNone without a path
    bool m_headsValid = false;
    bool m_dueDatesValid = false;
};

} // namespace Vqtwt
