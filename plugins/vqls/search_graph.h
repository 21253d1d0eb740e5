#pragma once

#include "plugins/vqls/shop.h"

namespace Vqls {

/// The disjunctive graph of a complete schedule, on which the local search exchanges neighbours.
/// Nodes are numbered job by job, so a job's next operation is the next node.
class TSearchGraph
{
public:
    static constexpr int kNoNode = -1;

    struct TNode
    {
        int job = 0;
        int stage = 0;
        int machine = 0;
        TValue time = 0;
        int previous = kNoNode; ///< on the machine
        int next = kNoNode;

        TValue head = 0;
        int critical = kNoNode; ///< the node that set the head
        int waitingFor = 0;     ///< predecessors not yet timed
    };

    /// The shop must outlive the graph. Throws a TFailure when memory runs out.
    TSearchGraph(const TShop& shop, const std::vector<TStageSequences>& stages);

    const std::vector<TNode>& Nodes() const { return m_nodes; }
    int NodeOf(int job, int stage) const { return job * m_shop.StageCount() + stage; }

    /// Exchanges the node and its machine successor, and returns the latter. The heads stay as they were.
    int SwapWithNext(int node);

    /// Sets every head and critical predecessor. Returns false when the arcs form a cycle.
    bool ComputeHeads();
    /// By the last heads; 0 for a job on time.
    TValue Tardiness(int job) const;

    std::vector<TStageSequences> Sequences() const;

private:
    void Link(int first, int second);

    const TShop& m_shop;
    std::vector<TNode> m_nodes;
    std::vector<int> m_queue;
};

} // namespace Vqls
