#pragma once

#include "plugins/quarry/shop.h"

#include <array>

namespace Quarry {

/// A schedule as a graph of operations. It knows two timings: the heads of the schedule under test, and the
/// starts of the schedule accepted last. Trying and undoing a move allocates nothing.
class TScheduleGraph
{
public:
    /// The sequences hold each of the shop's operations once. The value is the jobs' largest weighted
    /// tardiness with `isMaximum`, else their sum. Throws CExcMessage when it might not fit 64 bits.
    TScheduleGraph(const TShop& shop, const TSequences& sequences, bool isMaximum);

    /// The machine orders as they stand.
    TSequences Sequences() const;

    /// Times every operation as early as it may start. Returns false when the orders form a cycle.
    bool evaluate_heads();
    /// The value of those heads.
    std::int64_t evaluate_objective();
    /// Accepts the schedule under test.
    void commit();

    /// Lists the neighbours on a machine that lie on the critical chain of some late job. Like
    /// critical_pairs_max, it must follow commit. No pair at all proves the schedule optimal.
    void critical_pairs_all();
    /// Lists those of the job that weighs most in the value; when it has none, those of all late jobs.
    void critical_pairs_max();
    int CriticalPairCount() const { return static_cast<int>(m_criticalPairs.size()); }

    /// Swaps a listed pair. Where the two jobs' routes would undo the gain, it also moves an earlier
    /// operation of the advanced job ahead, and the next operation of the delayed job back. The result may
    /// have a cycle.
    void move_compound(int pairIndex);
    /// Takes the last move back.
    void undo_compound();

private:
    /// Stands for a missing neighbour. It is a real entry, which spares evaluate_heads its tests.
    static constexpr int kNoNode = 0;

    struct TGraphNode
    {
        TTime time = 0;
        TTime earliest = 0; ///< by the job's release date and the machine's availability
        TTime head = 0;
        TTime start = 0;
        int position = 0; ///< in m_order
        int jobPredecessor = kNoNode;
        int jobSuccessor = kNoNode;
        int criticalPredecessor = kNoNode;
        int waitingFor = 0; ///< predecessors that evaluate_heads has not timed yet
        bool listed = false;
        TOper operation;
    };

    struct TJobEnd
    {
        int node = kNoNode;
        TTime due = 0;
        std::int64_t weight = 0;
    };

    void build_graph(const TShop& shop, const TSequences& sequences);
    void CheckValueRange() const;

    int MachinePredecessor(int node) const { return m_order[m_nodes[node].position - 1]; }
    int MachineSuccessor(int node) const { return m_order[m_nodes[node].position + 1]; }
    TTime AcceptedEnd(int node) const { return m_nodes[node].start + m_nodes[node].time; }

    void ClearCriticalPairs();
    void ListCriticalChain(int last);
    void AdvanceRouteBefore(int node, TTime gainedStart);
    void DelayRouteAfter(int node, TTime lostEnd);
    void MoveBehindSuccessor(int node);
    void Exchange(int position);

    bool m_isMaximum;
    std::vector<TGraphNode> m_nodes;
    std::vector<TJobEnd> m_jobEnds;
    std::vector<int> m_order;          ///< all machines' sequences, each with kNoNode before and after it
    std::vector<int> m_firstPositions; ///< where each machine's sequence begins
    std::vector<int> m_stack;

    int m_maximumNode = kNoNode;
    std::vector<int> m_criticalPairs; ///< the first node of each

    std::array<int, 3> m_exchanges{}; ///< the positions that the last move exchanged with the next ones
    int m_exchangeCount = 0;
};

} // namespace Quarry
