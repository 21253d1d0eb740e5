#include "plugins/avq/graph.h"

#include "plugins/avq/chain/failure.h"

#include <algorithm>
#include <ostream>
#include <ranges>

namespace Avq {

TGraph::TGraph(const TInstance& instance)
    : m_instance(&instance), m_vertices(instance.operations.size()), m_schedule(instance.machineCount),
      m_sequenced(instance.machineCount), m_marked(instance.operations.size())
{
    for (int operation = 1; operation < instance.Sink(); ++operation) {
        std::vector<int>& list = m_schedule[Operation(operation).machine];
        m_vertices[operation].position = static_cast<int>(list.size());
        m_vertices[operation].machineSuccessor = instance.Sink();
        list.push_back(operation);
    }
    m_order.reserve(m_vertices.size());
    m_queue.reserve(m_vertices.size());
    m_criticalPath.reserve(m_vertices.size());
}

TTime TGraph::DueDateTail(int operation) const
{
    return m_threshold ? std::max<TTime>(0, *m_threshold - Operation(operation).due) : 0;
}

void TGraph::Sequence(int machine, std::vector<int> operations)
{
    m_schedule[machine] = std::move(operations);
    m_sequenced[machine] = true;
    LinkMachine(machine);
}

void TGraph::Install(const TSchedule& schedule)
{
    m_schedule = schedule;
    for (int machine = 0; machine < m_instance->machineCount; ++machine) {
        if (m_sequenced[machine])
            LinkMachine(machine);
    }
}

void TGraph::LinkMachine(int machine)
{
    const std::vector<int>& list = m_schedule[machine];
    const int count = static_cast<int>(list.size());
    for (int position = 0; position < count; ++position) {
        TVertex& vertex = m_vertices[list[position]];
        vertex.position = position;
        vertex.machinePredecessor = position > 0 ? list[position - 1] : kSource;
        vertex.machineSuccessor = position + 1 < count ? list[position + 1] : m_instance->Sink();
    }
}

TTime TGraph::longest_paths(std::optional<TTime> threshold)
{
    m_threshold = threshold;
    for (int operation = 1; operation < m_instance->Sink(); ++operation) {
        TVertex& vertex = m_vertices[operation];
        vertex.head = Operation(operation).release;
        vertex.criticalPredecessor = kSource;
    }
    ComputeHeads();
    ComputeTails();
    return TraceCriticalPath();
}

/// Finds the topological order along the way. Of two arcs that set the same head, the one met first is
/// critical.
void TGraph::ComputeHeads()
{
    const int sink = m_instance->Sink();
    m_order.clear();
    std::ranges::fill(m_marked, false);
    m_marked[kSource] = true;
    const auto place = [&](int operation) {
        if (m_marked[operation] || !m_marked[Operation(operation).jobPredecessor] ||
            !m_marked[Vertex(operation).machinePredecessor])
            return;
        m_marked[operation] = true;
        m_vertices[operation].rank = static_cast<int>(m_order.size());
        m_order.push_back(operation);
    };

    for (int machine = 0; machine < m_instance->machineCount; ++machine) {
        if (m_sequenced[machine] && !m_schedule[machine].empty())
            place(m_schedule[machine].front());
    }
    for (const TRoute& route : m_instance->jobs)
        place(route.first);
    for (std::size_t rank = 0; rank < m_order.size(); ++rank) {
        const int operation = m_order[rank];
        for (const int next : {Operation(operation).jobSuccessor, Vertex(operation).machineSuccessor}) {
            if (next == sink)
                continue;
            if (Vertex(next).head < Completion(operation)) {
                m_vertices[next].head = Completion(operation);
                m_vertices[next].criticalPredecessor = operation;
            }
            place(next);
        }
    }

    if (std::ssize(m_order) < m_instance->OperationCount()) {
        throw Chain::TFailure("Cycle *** Oper : " + std::to_string(m_instance->OperationCount()) +
                              " , countlist = " + std::to_string(m_order.size()) + " \n");
    }
}

void TGraph::ComputeTails()
{
    for (const int operation : m_order | std::views::reverse) {
        TVertex& vertex = m_vertices[operation];
        vertex.tail = DueDateTail(operation);
        vertex.latestCompletion = Operation(operation).due;
        for (const int next : {Operation(operation).jobSuccessor, vertex.machineSuccessor}) {
            vertex.tail = std::max(vertex.tail, Remaining(next));
            vertex.latestCompletion =
                std::min(vertex.latestCompletion, Vertex(next).latestCompletion - Operation(next).time);
        }
    }
}

/// Returns the path's length.
TTime TGraph::TraceCriticalPath()
{
    TTime value = -1;
    int last = kSource;
    for (const TRoute& route : m_instance->jobs) {
        const TTime length = Completion(route.last) + Vertex(route.last).tail;
        // On a tie the smaller tail wins: the path goes on beyond the other operation.
        if (length > value || (length == value && Vertex(route.last).tail < Vertex(last).tail)) {
            value = length;
            last = route.last;
        }
    }

    m_criticalPath.clear();
    for (int operation = last; operation != kSource; operation = Vertex(operation).criticalPredecessor)
        m_criticalPath.push_back(operation);
    std::ranges::reverse(m_criticalPath);
    return value;
}

/// The longest path as seen from the jobs' first operations.
TTime TGraph::SourceTail() const
{
    TTime tail = 0;
    for (const TRoute& route : m_instance->jobs)
        tail = std::max(tail, Vertex(route.first).head + Remaining(route.first));
    return tail;
}

bool TGraph::Apply(const TMove& move)
{
    if (!ReorderFor(move))
        return false;

    const int machine = Operation(move.earlier).machine;
    const auto begin = m_schedule[machine].begin() + Vertex(move.earlier).position;
    const auto end = m_schedule[machine].begin() + Vertex(move.later).position + 1;
    std::rotate(begin, move.kind == TMove::Backward ? end - 1 : begin + 1, end);
    LinkMachine(machine);
    return true;
}

/// Between the move's two operations in the topological order, the one that travels drags along whatever
/// its job ties to it. Should that reach the machine again, the move closes a cycle.
bool TGraph::ReorderFor(const TMove& move)
{
    const bool forward = move.kind != TMove::Backward;
    const int traveller = forward ? move.earlier : move.later;
    const int step = forward ? 1 : -1;
    const int from = Vertex(traveller).rank;
    const int end = Vertex(forward ? move.later : move.earlier).rank + step;

    std::ranges::fill(m_marked, false);
    m_marked[traveller] = true;
    m_queue.assign(1, traveller);
    for (int rank = from + step; rank != end; rank += step) {
        const int operation = m_order[rank];
        const int inJob = forward ? Operation(operation).jobPredecessor : Operation(operation).jobSuccessor;
        const int onMachine =
            forward ? Vertex(operation).machinePredecessor : Vertex(operation).machineSuccessor;
        if (!m_marked[inJob] && (!m_marked[onMachine] || onMachine == traveller))
            continue;
        if (Operation(operation).machine == Operation(traveller).machine)
            return false;
        m_marked[operation] = true;
        m_queue.push_back(operation);
    }

    m_firstMovedRank = Vertex(move.earlier).rank;
    m_lastMovedRank = Vertex(move.later).rank;
    int free = from;
    const auto place = [&](int operation) {
        m_order[free] = operation;
        m_vertices[operation].rank = free;
        free += step;
    };
    for (int rank = from; rank != end; rank += step) {
        if (!m_marked[m_order[rank]])
            place(m_order[rank]);
    }
    std::ranges::for_each(m_queue, place);
    return true;
}

TTime TGraph::calculations(std::ostream& console)
{
    for (const int operation : m_order | std::views::drop(m_firstMovedRank)) {
        TVertex& vertex = m_vertices[operation];
        const int inJob = Operation(operation).jobPredecessor;
        const int latest =
            Completion(inJob) > Completion(vertex.machinePredecessor) ? inJob : vertex.machinePredecessor;
        vertex.head = std::max(Operation(operation).release, Completion(latest));
        vertex.criticalPredecessor = vertex.head > Completion(latest) ? kSource : latest;
    }
    for (int rank = m_lastMovedRank; rank >= 0; --rank) {
        const int operation = m_order[rank];
        TVertex& vertex = m_vertices[operation];
        vertex.tail = std::max({DueDateTail(operation), Remaining(Operation(operation).jobSuccessor),
                                Remaining(vertex.machineSuccessor)});
    }

    const TTime value = TraceCriticalPath();
    if (const TTime sourceTail = SourceTail(); sourceTail != value) {
        console << "More r[finishing] " << value << " t [0] =" << sourceTail
                << " , MKSP_GUESS = " << m_threshold.value_or(0) << ", MODE = " << m_threshold.has_value()
                << "  \n";
    }
    TTime length = Vertex(m_criticalPath.front()).head + Vertex(m_criticalPath.back()).tail;
    for (const int operation : m_criticalPath)
        length += Operation(operation).time;
    if (length != value) {
        throw Chain::TFailure("Error in the end of calculations() " + std::to_string(length) + " " +
                              std::to_string(value) + " \n");
    }
    return value;
}

TTime TGraph::max_lateness() const
{
    TTime lateness = 0;
    for (const int operation : m_order)
        lateness = std::max(lateness, Completion(operation) - Operation(operation).due);
    return lateness;
}

bool TGraph::HasNegativeLatestCompletion() const
{
    return std::ranges::any_of(m_vertices, [](const TVertex& vertex) { return vertex.latestCompletion < 0; });
}

} // namespace Avq
