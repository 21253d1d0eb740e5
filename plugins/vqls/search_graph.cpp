#include "plugins/vqls/search_graph.h"

#include "plugins/vqls/failure.h"

#include <algorithm>

namespace Vqls {
namespace {

template <class TElement>
void Allocate(std::vector<TElement>& table, std::size_t size, const char* whereText)
{
    try {
        table.resize(size);
    } catch (const std::bad_alloc&) {
        throw TFailure(std::string("Not enough memory!!\n\nStop Program!!\n\n") + whereText);
    }
}

} // namespace

TSearchGraph::TSearchGraph(const TShop& shop, const std::vector<TStageSequences>& stages) : m_shop(shop)
{
    const std::size_t nodeCount = shop.jobs.size() * stages.size();
    Allocate(m_nodes, nodeCount, "Function:  void construct_graph ()\nModule:    GRAPH\n");
    Allocate(m_queue, nodeCount, "Function: void get_node_memory ()\nModule:   GRAPH\n");

    for (int stage = 0; stage < shop.StageCount(); ++stage) {
        for (int machine = 0; machine < std::ssize(stages[stage]); ++machine) {
            int previous = kNoNode;
            for (const int job : stages[stage][machine]) {
                const int node = NodeOf(job, stage);
                m_nodes[node] = {
                    .job = job, .stage = stage, .machine = machine, .time = shop.jobs[job].times[stage]};
                Link(previous, node);
                previous = node;
            }
        }
    }
}

int TSearchGraph::SwapWithNext(int node)
{
    const int before = m_nodes[node].previous;
    const int partner = m_nodes[node].next;
    const int after = m_nodes[partner].next;
    Link(before, partner);
    Link(partner, node);
    Link(node, after);
    return partner;
}

// The order of the queue decides which of two equally long paths counts as the critical one.
bool TSearchGraph::ComputeHeads()
{
    std::size_t queued = 0;
    for (int index = 0; index < std::ssize(m_nodes); ++index) {
        TNode& node = m_nodes[index];
        node.head = m_shop.jobs[node.job].release;
        node.critical = kNoNode;
        node.waitingFor = (node.stage > 0) + (node.previous != kNoNode);
        if (node.waitingFor == 0)
            m_queue[queued++] = index;
    }

    const int lastStage = m_shop.StageCount() - 1;
    for (std::size_t taken = 0; taken < queued; ++taken) {
        const int index = m_queue[taken];
        const TNode& node = m_nodes[index];
        const auto relax = [&, completion = node.head + node.time](int follower) {
            TNode& target = m_nodes[follower];
            if (--target.waitingFor == 0)
                m_queue[queued++] = follower;
            if (target.head < completion) {
                target.head = completion;
                target.critical = index;
            }
        };
        if (node.stage < lastStage)
            relax(index + 1);
        if (node.next != kNoNode)
            relax(node.next);
    }
    return queued == m_nodes.size();
}

TValue TSearchGraph::Tardiness(int job) const
{
    const TNode& last = m_nodes[NodeOf(job, m_shop.StageCount() - 1)];
    return std::max<TValue>(0, last.head + last.time - m_shop.jobs[job].due);
}

std::vector<TStageSequences> TSearchGraph::Sequences() const
{
    std::vector<TStageSequences> stages;
    for (const int machineCount : m_shop.machineCounts)
        stages.emplace_back(machineCount);

    for (int index = 0; index < std::ssize(m_nodes); ++index) {
        const TNode& first = m_nodes[index];
        if (first.previous != kNoNode)
            continue;
        for (int node = index; node != kNoNode; node = m_nodes[node].next)
            stages[first.stage][first.machine].push_back(m_nodes[node].job);
    }
    return stages;
}

void TSearchGraph::Link(int first, int second)
{
    if (first != kNoNode)
        m_nodes[first].next = second;
    if (second != kNoNode)
        m_nodes[second].previous = first;
}

} // namespace Vqls
