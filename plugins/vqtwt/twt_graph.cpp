#include "plugins/vqtwt/twt_graph.h"

#include "plugins/vqtwt/failure.h"

#include <algorithm>

namespace Vqtwt {

TTwtGraph::TTwtGraph(const TShop& shop)
    : m_shop(shop), m_machineNodes(shop.machineCount), m_sequences(shop.machineCount),
      m_completions(shop.jobs.size())
{
    for (int job = 0; job < std::ssize(shop.jobs); ++job) {
        const std::vector<TOperation>& route = shop.jobs[job].route;
        for (int step = 0; step < std::ssize(route); ++step) {
            const int node = static_cast<int>(m_nodes.size());
            m_machineNodes.at(route[step].machine).push_back(node);
            m_nodes.push_back({.job = job,
                               .step = step,
                               .time = route[step].time,
                               .routeNext = step + 1 < std::ssize(route) ? node + 1 : kNoNode});
        }
    }
}

void TTwtGraph::FixSequence(int machine, const std::vector<int>& positions)
{
    RemoveSequence(machine);
    int previous = kNoNode;
    for (const int position : positions) {
        const int node = m_machineNodes[machine][position];
        m_nodes[node].machinePrevious = previous;
        if (previous != kNoNode)
            m_nodes[previous].machineNext = node;
        previous = node;
    }
    m_sequences[machine] = positions;
}

void TTwtGraph::RemoveSequence(int machine)
{
    for (const int node : m_machineNodes[machine])
        m_nodes[node].machinePrevious = m_nodes[node].machineNext = kNoNode;
    m_sequences[machine].clear();
    m_headsValid = m_dueDatesValid = false;
}

TValue TTwtGraph::Objective()
{
    TValue total = 0;
    for (int job = 0; job < std::ssize(m_shop.jobs); ++job)
        total += m_shop.jobs[job].weight * std::max<TValue>(0, Completion(job) - m_shop.jobs[job].due);
    return total;
}

TValue TTwtGraph::Makespan()
{
    UpdateHeads();
    return std::ranges::max(m_completions);
}

TValue TTwtGraph::Completion(int job)
{
    UpdateHeads();
    return m_completions[job];
}

const TTwtNode& TTwtGraph::Operation(int machine, int position)
{
    UpdateHeads();
    return m_nodes[m_machineNodes[machine][position]];
}

TTwtMachine TTwtGraph::OpenMachine(int machine)
{
    UpdateDueDates();
    const std::vector<int>& nodes = m_machineNodes[machine];
    const std::vector<TValue> paths = PathsTo(nodes);
    const auto jobCount = std::ssize(m_shop.jobs);

    TTwtMachine open;
    for (int position = 0; position < std::ssize(nodes); ++position) {
        const int node = nodes[position];
        TTwtMachine::TTask& task = open.operations.emplace_back();
        task.time = m_nodes[node].time;
        task.head = m_nodes[node].head;

        task.dueDates.reserve(jobCount);
        for (int job = 0; job < jobCount; ++job) {
            if (const TValue latestStart = m_latestStarts[node * jobCount + job]; latestStart != kNone)
                task.dueDates.push_back({job, latestStart});
        }

        const auto row = paths.begin() + node * std::ssize(nodes);
        task.paths.assign(row, row + std::ssize(nodes));
        task.paths[position] = kNoPath;
    }
    return open;
}

/// The forward pass.
void TTwtGraph::UpdateHeads()
{
    if (m_headsValid)
        return;

    std::vector<int> waitingFor(m_nodes.size());
    m_order.clear();
    for (int index = 0; index < std::ssize(m_nodes); ++index) {
        TTwtNode& node = m_nodes[index];
        node.head = m_shop.jobs[node.job].release;
        waitingFor[index] = (node.step > 0) + (node.machinePrevious != kNoNode);
        if (waitingFor[index] == 0)
            m_order.push_back(index);
    }

    for (std::size_t done = 0; done < m_order.size(); ++done) {
        const TTwtNode& node = m_nodes[m_order[done]];
        const TValue completion = node.head + node.time;
        if (node.routeNext == kNoNode)
            m_completions[node.job] = completion;
        for (const int next : {node.routeNext, node.machineNext}) {
            if (next == kNoNode)
                continue;
            m_nodes[next].head = std::max(m_nodes[next].head, completion);
            if (--waitingFor[next] == 0)
                m_order.push_back(next);
        }
    }

    if (m_order.size() != m_nodes.size())
        throw TFailure("The machine sequences form a cycle.\n");
    m_headsValid = true;
}

/// The backward pass. A job that is late already only asks not to become later.
void TTwtGraph::UpdateDueDates()
{
    if (m_dueDatesValid)
        return;
    UpdateHeads();

    const std::size_t jobCount = m_shop.jobs.size();
    m_latestStarts.assign(m_nodes.size() * jobCount, kNone);
    for (auto index = m_order.rbegin(); index != m_order.rend(); ++index) {
        const TTwtNode& node = m_nodes[*index];
        TValue* row = &m_latestStarts[*index * jobCount];
        if (node.routeNext == kNoNode)
            row[node.job] = std::max(m_completions[node.job], m_shop.jobs[node.job].due) - node.time;
        for (const int next : {node.routeNext, node.machineNext}) {
            if (next == kNoNode)
                continue;
            const TValue* nextRow = &m_latestStarts[next * jobCount];
            for (std::size_t job = 0; job < jobCount; ++job)
                row[job] = std::min(row[job], nextRow[job] == kNone ? kNone : nextRow[job] - node.time);
        }
    }
    m_dueDatesValid = true;
}

/// The longest paths from every node (rows) to the targets (columns).
std::vector<TValue> TTwtGraph::PathsTo(const std::vector<int>& targets) const
{
    const std::size_t width = targets.size();
    std::vector<TValue> paths(m_nodes.size() * width, kNoPath);
    for (std::size_t column = 0; column < width; ++column)
        paths[targets[column] * width + column] = 0;

    for (auto index = m_order.rbegin(); index != m_order.rend(); ++index) {
        const TTwtNode& node = m_nodes[*index];
        TValue* row = paths.data() + *index * width;
        for (const int next : {node.routeNext, node.machineNext}) {
            if (next == kNoNode)
                continue;
            const TValue* nextRow = paths.data() + next * width;
            for (std::size_t column = 0; column < width; ++column) {
                const TValue rest = nextRow[column];
                row[column] = std::max(row[column], rest == kNoPath ? kNoPath : rest + node.time);
            }
        }
    }
    return paths;
}

} // namespace Vqtwt
