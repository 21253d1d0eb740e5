#include "plugins/avq/one_machine_problem.h"

#include "plugins/avq/graph.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Avq {

TOneMachineProblem::TOneMachineProblem(std::vector<TTask> tasks, const std::vector<TConstraint>& constraints)
    : m_tasks(std::move(tasks)), m_predecessors(m_tasks.size()), m_successors(m_tasks.size()),
      m_delays(m_tasks.size() * m_tasks.size())
{
    for (const TConstraint& constraint : constraints)
        Require(constraint.from, constraint.to, constraint.delay);
    m_changed = {};
}

std::vector<TOneMachineProblem::TConstraint> TOneMachineProblem::Constraints() const
{
    std::vector<TConstraint> constraints;
    for (int from = 0; from < Size(); ++from) {
        for (const int to : m_successors[from])
            constraints.push_back({from, to, Delay(from, to)});
    }
    return constraints;
}

void TOneMachineProblem::RaiseHead(int position, TTime head)
{
    if (head > Head(position)) {
        m_tasks[position].head = head;
        MarkChanged(position);
    }
}

void TOneMachineProblem::RaiseTail(int position, TTime tail)
{
    if (tail > Tail(position)) {
        m_tasks[position].tail = tail;
        MarkChanged(position);
    }
}

void TOneMachineProblem::Require(int from, int to, TTime delay)
{
    if (Precedes(from, to) && Delay(from, to) >= delay)
        return;
    m_successors[from].Insert(to);
    m_predecessors[to].Insert(from);
    m_delays[from * Size() + to] = delay;
    MarkChanged(from);
    MarkChanged(to);
}

bool TOneMachineProblem::OrderTransitively(int from, int to)
{
    if (Precedes(to, from))
        return false;
    if (Precedes(from, to))
        return true;

    TPositionSet before = m_predecessors[from];
    TPositionSet after = m_successors[to];
    before.Insert(from);
    after.Insert(to);
    for (const int first : before) {
        const TTime lead = first == from ? 0 : Delay(first, from);
        for (const int last : after)
            Require(first, last, lead + Time(from) + (last == to ? 0 : Delay(to, last)));
    }
    return true;
}

/// Lacks some operations when the constraints form a cycle.
std::vector<int> TOneMachineProblem::TopologicalOrder() const
{
    std::vector<int> order;
    order.reserve(m_tasks.size());
    TPositionSet taken;
    for (int position = 0; position < Size();) {
        if (taken.Contains(position) || !m_predecessors[position].IsSubsetOf(taken)) {
            ++position;
            continue;
        }
        order.push_back(position);
        taken.Insert(position);
        position = 0;
    }
    return order;
}

/// The time by which the machine can be through with the operations, each ready at its head or, seen from
/// the end, at its tail.
TTime TOneMachineProblem::EarliestEnd(TPositionSet positions, TTime TTask::*ready) const
{
    std::array<std::pair<TTime, TTime>, TPositionSet::kCapacity> readyAndTime;
    auto end = readyAndTime.begin();
    for (const int position : positions)
        *end++ = {m_tasks[position].*ready, Time(position)};
    std::sort(readyAndTime.begin(), end);

    TTime now = 0;
    for (auto task = readyAndTime.begin(); task != end; ++task)
        now = std::max(now, task->first) + task->second;
    return now;
}

bool TOneMachineProblem::Propagate(EPropagation form)
{
    const std::vector<int> order = TopologicalOrder();
    if (order.size() < m_tasks.size())
        return false;

    for (const int first : order | std::views::reverse) {
        for (const int middle : Successors(first)) {
            if (!m_changed.Contains(middle))
                continue;
            for (const int last : Successors(middle))
                Require(first, last, Delay(first, middle) + Delay(middle, last));
        }
    }

    for (const int position : order) {
        if (!m_changed.Contains(position))
            continue;
        if (form == EPropagation::Full)
            RaiseHead(position, EarliestEnd(Predecessors(position), &TTask::head));
        for (const int next : Successors(position))
            RaiseHead(next, Head(position) + Delay(position, next));
    }

    for (const int position : order | std::views::reverse) {
        if (!m_changed.Contains(position))
            continue;
        if (form == EPropagation::Full)
            RaiseTail(position, EarliestEnd(Successors(position), &TTask::tail));
        for (const int previous : Predecessors(position))
            RaiseTail(previous, Delay(previous, position) + Time(position) + Tail(position) - Time(previous));
    }

    m_changed = {};
    return true;
}

TOneMachineProblem TOneMachineProblem::Reversed() const
{
    std::vector<TTask> tasks = m_tasks;
    for (TTask& task : tasks)
        std::swap(task.head, task.tail);
    std::vector<TConstraint> constraints = Constraints();
    for (TConstraint& constraint : constraints) {
        constraint.delay += Time(constraint.to) - Time(constraint.from);
        std::swap(constraint.from, constraint.to);
    }
    return TOneMachineProblem(std::move(tasks), constraints);
}

std::vector<TTime> TOneMachineProblem::Completions(const std::vector<int>& sequence) const
{
    std::vector<TTime> completions(m_tasks.size());
    TTime now = 0;
    for (const int position : sequence) {
        now = std::max(now, Head(position));
        for (const int previous : Predecessors(position))
            now = std::max(now, completions[previous] - Time(previous) + Delay(previous, position));
        now += Time(position);
        completions[position] = now;
    }
    return completions;
}

namespace {

constexpr TTime kUnreachable = -1;

/// For every operation, the longest path from the origin's start to its own.
std::vector<TTime> DistancesFrom(const TGraph& graph, int origin)
{
    std::vector<TTime> distances(graph.Instance().operations.size(), kUnreachable);
    distances[origin] = 0;
    for (const int operation : graph.TopologicalOrder() | std::views::drop(graph.Vertex(origin).rank)) {
        if (distances[operation] == kUnreachable)
            continue;
        const TTime end = distances[operation] + graph.Operation(operation).time;
        for (const int next :
             {graph.Operation(operation).jobSuccessor, graph.Vertex(operation).machineSuccessor})
            distances[next] = std::max(distances[next], end);
    }
    return distances;
}

} // namespace

TOneMachineProblem build_one_machine(const TGraph& graph, int machine)
{
    const std::vector<int>& list = graph.Schedule()[machine];
    std::vector<TOneMachineProblem::TTask> tasks;
    std::vector<TOneMachineProblem::TConstraint> constraints;
    for (const int operation : list) {
        const TGraph::TVertex& vertex = graph.Vertex(operation);
        tasks.push_back({vertex.head, graph.Operation(operation).time, vertex.tail});

        const std::vector<TTime> distances = DistancesFrom(graph, operation);
        for (const int other : list) {
            if (other != operation && distances[other] != kUnreachable)
                constraints.push_back({vertex.position, graph.Vertex(other).position, distances[other]});
        }
    }
    return TOneMachineProblem(std::move(tasks), constraints);
}

} // namespace Avq
