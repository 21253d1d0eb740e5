#include "plugins/quarry/schedule_graph.h"

#include "corvu/foundation/text/exc_message.h"

#include <algorithm>
#include <limits>

namespace Quarry {

TScheduleGraph::TScheduleGraph(const TShop& shop, const TSequences& sequences, bool isMaximum)
    : m_isMaximum(isMaximum)
{
    build_graph(shop, sequences);
    CheckValueRange();
    m_stack.resize(m_nodes.size());
    m_criticalPairs.reserve(m_nodes.size());
}

void TScheduleGraph::build_graph(const TShop& shop, const TSequences& sequences)
{
    m_nodes.emplace_back();
    std::vector<int> firstNodes;
    for (int job = 0; job < std::ssize(shop.jobs); ++job) {
        const TJob& data = shop.jobs[job];
        const int first = static_cast<int>(m_nodes.size());
        const int length = static_cast<int>(data.route.size());
        for (int step = 0; step < length; ++step) {
            TGraphNode& node = m_nodes.emplace_back();
            node.operation = {job, step};
            node.time = data.route[step].time;
            node.earliest =
                std::max({TTime{0}, data.release, shop.machines[data.route[step].workcenter].availability});
            node.jobPredecessor = step > 0 ? first + step - 1 : kNoNode;
            node.jobSuccessor = step + 1 < length ? first + step + 1 : kNoNode;
        }
        firstNodes.push_back(first);
        m_jobEnds.push_back({first + length - 1, data.due, data.weight});
    }

    m_order.push_back(kNoNode);
    for (const std::vector<TOper>& sequence : sequences) {
        m_firstPositions.push_back(static_cast<int>(m_order.size()));
        for (const TOper& operation : sequence) {
            const int node = firstNodes[operation.job] + operation.step;
            m_nodes[node].position = static_cast<int>(m_order.size());
            m_order.push_back(node);
        }
        m_order.push_back(kNoNode);
    }
}

void TScheduleGraph::CheckValueRange() const
{
    TTime horizon = std::ranges::max(m_nodes, {}, &TGraphNode::earliest).earliest;
    for (const TGraphNode& node : m_nodes)
        horizon += node.time;

    std::int64_t room = std::numeric_limits<std::int64_t>::max() - 1;
    for (const TJobEnd& job : m_jobEnds) {
        const TTime tardiness = std::max<TTime>(0, horizon - job.due);
        if (job.weight > 0 && tardiness > room / job.weight)
            Corvu::ThrowMessage("Times and weights are too large!!");
        room -= tardiness * job.weight;
    }
}

TSequences TScheduleGraph::Sequences() const
{
    TSequences sequences;
    for (const int first : m_firstPositions) {
        std::vector<TOper>& sequence = sequences.emplace_back();
        for (int position = first; m_order[position] != kNoNode; ++position)
            sequence.push_back(m_nodes[m_order[position]].operation);
    }
    return sequences;
}

// Nearly all of a run's time goes here.
bool TScheduleGraph::evaluate_heads()
{
    TGraphNode* const nodes = m_nodes.data();
    const int* const order = m_order.data();
    int* const stack = m_stack.data();
    int stackSize = 0;

    for (TGraphNode& node : m_nodes) {
        node.head = node.earliest;
        node.criticalPredecessor = kNoNode;
        node.waitingFor = node.jobPredecessor != kNoNode ? 2 : 1;
    }
    nodes[kNoNode].waitingFor = std::numeric_limits<int>::max();
    for (const int first : m_firstPositions) {
        if (--nodes[order[first]].waitingFor == 0)
            stack[stackSize++] = order[first];
    }

    std::size_t timed = 0;
    for (; stackSize > 0; ++timed) {
        const int current = stack[--stackSize];
        const TGraphNode& node = nodes[current];
        const TTime completion = node.head + node.time;
        const auto release = [&](int successor) {
            TGraphNode& next = nodes[successor];
            stack[stackSize] = successor;
            stackSize += --next.waitingFor == 0;
            const bool isCritical = next.head < completion;
            next.criticalPredecessor += isCritical * (current - next.criticalPredecessor);
            next.head = std::max(next.head, completion);
        };
        const int machineSuccessor = order[node.position + 1];
        release(node.jobSuccessor);
        release(machineSuccessor);
    }
    return timed + 1 == m_nodes.size();
}

std::int64_t TScheduleGraph::evaluate_objective()
{
    std::int64_t sum = 0;
    std::int64_t largest = 0;
    m_maximumNode = kNoNode;
    for (const TJobEnd& job : m_jobEnds) {
        const TGraphNode& node = m_nodes[job.node];
        const std::int64_t contribution = std::max<TTime>(0, node.head + node.time - job.due) * job.weight;
        sum += contribution;
        // A tie goes to the lower machine, and on one machine to the earlier operation.
        if (contribution > largest ||
            (contribution == largest && node.position < m_nodes[m_maximumNode].position)) {
            largest = contribution;
            m_maximumNode = job.node;
        }
    }
    return m_isMaximum ? largest : sum;
}

void TScheduleGraph::commit()
{
    for (TGraphNode& node : m_nodes)
        node.start = node.head;
}

void TScheduleGraph::ClearCriticalPairs()
{
    for (const int node : m_criticalPairs)
        m_nodes[node].listed = false;
    m_criticalPairs.clear();
}

/// A critical predecessor of another job is the neighbour on the machine.
void TScheduleGraph::ListCriticalChain(int last)
{
    for (int node = last; node != kNoNode; node = m_nodes[node].criticalPredecessor) {
        const int before = m_nodes[node].criticalPredecessor;
        if (before != kNoNode && m_nodes[before].operation.job != m_nodes[node].operation.job &&
            !m_nodes[before].listed) {
            m_nodes[before].listed = true;
            m_criticalPairs.push_back(before);
        }
    }
}

void TScheduleGraph::critical_pairs_all()
{
    ClearCriticalPairs();
    for (const int node : m_order) {
        const TJobEnd& job = m_jobEnds[m_nodes[node].operation.job];
        if (node == job.node && job.due < AcceptedEnd(node))
            ListCriticalChain(node);
    }
    std::ranges::reverse(m_criticalPairs);
}

void TScheduleGraph::critical_pairs_max()
{
    ClearCriticalPairs();
    ListCriticalChain(m_maximumNode);
    std::ranges::reverse(m_criticalPairs);
    if (m_criticalPairs.empty())
        critical_pairs_all();
}

void TScheduleGraph::move_compound(int pairIndex)
{
    const int delayed = m_criticalPairs[pairIndex];
    const int advanced = MachineSuccessor(delayed);
    m_exchangeCount = 0;
    MoveBehindSuccessor(delayed);
    AdvanceRouteBefore(advanced, m_nodes[delayed].start);
    DelayRouteAfter(delayed, AcceptedEnd(advanced));
}

/// When the node's own job keeps it from the start it has gained, the nearest earlier operation of that job
/// that waits for its machine moves one place ahead.
void TScheduleGraph::AdvanceRouteBefore(int node, TTime gainedStart)
{
    int earlier = m_nodes[node].jobPredecessor;
    if (earlier == kNoNode || AcceptedEnd(earlier) < gainedStart)
        return;
    for (; earlier != kNoNode; earlier = m_nodes[earlier].jobPredecessor) {
        const int blocking = MachinePredecessor(earlier);
        if (blocking != kNoNode && AcceptedEnd(blocking) >= m_nodes[earlier].start) {
            MoveBehindSuccessor(blocking);
            return;
        }
    }
}

/// When the node's later end delays its job's next operation, and another waits right behind that one, the
/// two change places.
void TScheduleGraph::DelayRouteAfter(int node, TTime lostEnd)
{
    const int next = m_nodes[node].jobSuccessor;
    if (next == kNoNode || m_nodes[next].start >= lostEnd)
        return;
    const int waiting = MachineSuccessor(next);
    if (waiting != kNoNode && AcceptedEnd(next) == m_nodes[waiting].start)
        MoveBehindSuccessor(next);
}

void TScheduleGraph::undo_compound()
{
    // In reverse order, since the exchanges can overlap.
    while (m_exchangeCount > 0)
        Exchange(m_exchanges[--m_exchangeCount]);
}

void TScheduleGraph::MoveBehindSuccessor(int node)
{
    const int position = m_nodes[node].position;
    m_exchanges[m_exchangeCount++] = position;
    Exchange(position);
}

void TScheduleGraph::Exchange(int position)
{
    std::swap(m_order[position], m_order[position + 1]);
    m_nodes[m_order[position]].position = position;
    m_nodes[m_order[position + 1]].position = position + 1;
}

} // namespace Quarry
