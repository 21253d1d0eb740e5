#pragma once

#include "plugins/avq/instance.h"

#include <optional>

namespace Avq {

/// The operations of each machine: in processing order once the machine is sequenced.
using TSchedule = std::vector<std::vector<int>>;

/// A change to one machine's sequence, in which `earlier` lies before `later`.
struct TMove
{
    enum EKind {
        Swap,     ///< of two neighbours
        Forward,  ///< `earlier` goes right after `later`
        Backward, ///< `later` goes right before `earlier`
    };

    EKind kind = Swap;
    int earlier = kSource;
    int later = kSource;
    TTime estimate = 0; ///< the longest path through the moved operations afterwards
};

/// The disjunctive graph of an instance: the routes, the sequences of the machines fixed so far, and the
/// longest paths of the last evaluation. A copy serves to return to an earlier state.
class TGraph
{
public:
    /// What the graph knows of one operation.
    struct TVertex
    {
        int machinePredecessor = kSource;
        int machineSuccessor = kSource; ///< the sink at the end of a sequence, and without one
        int position = 0;               ///< in its machine's list
        int rank = 0;                   ///< in the topological order
        int criticalPredecessor = kSource;
        TTime head = 0;
        TTime tail = 0;
        TTime latestCompletion = kNoDueDate; ///< as of the last longest_paths
    };

    /// No machine is sequenced yet. The instance must outlive the graph.
    explicit TGraph(const TInstance& instance);

    const TInstance& Instance() const { return *m_instance; }
    const TOperation& Operation(int operation) const { return m_instance->operations[operation]; }
    const TVertex& Vertex(int operation) const { return m_vertices[operation]; }
    const TSchedule& Schedule() const { return m_schedule; }
    bool IsSequenced(int machine) const { return m_sequenced[machine]; }

    /// The operations in an order in which every arc points forwards, without source and sink.
    const std::vector<int>& TopologicalOrder() const { return m_order; }
    /// A longest path, without source and sink.
    const std::vector<int>& CriticalPath() const { return m_criticalPath; }

    TTime Completion(int operation) const { return Vertex(operation).head + Operation(operation).time; }
    /// The longest path from the operation's start to the sink.
    TTime Remaining(int operation) const { return Operation(operation).time + Vertex(operation).tail; }
    /// The tail that the operation's due date gives it under the last evaluation's threshold.
    TTime DueDateTail(int operation) const;

    /// Fixes the order of a machine's operations.
    void Sequence(int machine, std::vector<int> operations);
    /// Returns to a schedule that was saved with the same machines sequenced.
    void Install(const TSchedule& schedule);

    /// Evaluates the whole graph and returns its longest path: the makespan, or with a threshold K the
    /// longest path when each operation has a tail of at least K - due date. That value is at most K just
    /// when the schedule ends by K and meets every due date. Throws Chain::TFailure on a cycle.
    TTime longest_paths(std::optional<TTime> threshold = std::nullopt);

    /// Makes the move and mends the topological order; `calculations` must follow. Returns false, with
    /// nothing changed, when the move would close a cycle.
    bool Apply(const TMove& move);

    /// Evaluates what the last move can have changed, under the same threshold, and returns the new value.
    TTime calculations(std::ostream& console);

    /// The maximum tardiness; never negative.
    TTime max_lateness() const;
    bool all_due_dates_met() const { return max_lateness() == 0; }
    /// Whether some operation would have to complete before time 0 for the due dates to be met.
    bool HasNegativeLatestCompletion() const;

private:
    void LinkMachine(int machine);
    void ComputeHeads();
    void ComputeTails();
    TTime TraceCriticalPath();
    TTime SourceTail() const;
    bool ReorderFor(const TMove& move);

    const TInstance* m_instance;
    std::vector<TVertex> m_vertices;
    TSchedule m_schedule;
    std::vector<bool> m_sequenced;
    std::optional<TTime> m_threshold;
    std::vector<int> m_order;
    std::vector<int> m_criticalPath;
    int m_firstMovedRank = 0;
    int m_lastMovedRank = 0;

    // Work space, kept to spare the allocations.
    std::vector<char> m_marked;
    std::vector<int> m_queue;
};

} // namespace Avq
