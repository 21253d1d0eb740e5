#pragma once

#include "plugins/avq/times.h"

#include <bit>
#include <vector>

namespace Avq {

class TGraph;

/// A set of one machine's operations, by their positions in its list. Iterates in ascending order.
class TPositionSet
{
public:
    static constexpr int kCapacity = 64;

    struct TIterator
    {
        std::uint64_t left;

        int operator*() const { return std::countr_zero(left); }
        void operator++() { left &= left - 1; }
        bool operator==(const TIterator&) const = default;
    };

    TIterator begin() const { return {m_bits}; }
    TIterator end() const { return {0}; }

    void Insert(int position) { m_bits |= std::uint64_t{1} << position; }
    bool Contains(int position) const { return (m_bits >> position & 1) != 0; }
    bool Intersects(TPositionSet other) const { return (m_bits & other.m_bits) != 0; }
    bool IsSubsetOf(TPositionSet other) const { return (m_bits & ~other.m_bits) == 0; }

private:
    std::uint64_t m_bits = 0;
};

/// Operations with heads and tails, to be sequenced on one machine under delayed precedences so that the
/// largest completion + tail is smallest. Heads, tails and constraints only ever tighten; what changed is
/// remembered for the next propagation.
class TOneMachineProblem
{
public:
    struct TTask
    {
        TTime head = 0;
        TTime time = 0;
        TTime tail = 0;
    };

    /// `to` starts at least `delay` after `from` starts.
    struct TConstraint
    {
        int from = 0;
        int to = 0;
        TTime delay = 0;
    };

    enum class EPropagation {
        Light, ///< along single constraints
        Full,  ///< also from all predecessors, or successors, taken together
    };

    /// At most TPositionSet::kCapacity tasks, none of which counts as changed. No delay is shorter than the
    /// processing time of its first operation.
    explicit TOneMachineProblem(std::vector<TTask> tasks, const std::vector<TConstraint>& constraints = {});

    int Size() const { return static_cast<int>(m_tasks.size()); }
    const std::vector<TTask>& Tasks() const { return m_tasks; }
    std::vector<TConstraint> Constraints() const;

    TTime Head(int position) const { return m_tasks[position].head; }
    TTime Time(int position) const { return m_tasks[position].time; }
    TTime Tail(int position) const { return m_tasks[position].tail; }
    TPositionSet Predecessors(int position) const { return m_predecessors[position]; }
    TPositionSet Successors(int position) const { return m_successors[position]; }
    bool Precedes(int from, int to) const { return m_successors[from].Contains(to); }
    /// Meaningful where `from` precedes `to`; 0 is a delay like any other.
    TTime Delay(int from, int to) const { return m_delays[from * Size() + to]; }

    void MarkChanged(int position) { m_changed.Insert(position); }
    void RaiseHead(int position, TTime head);
    void RaiseTail(int position, TTime tail);

    /// Makes `to` wait for the completion of `from`.
    void Order(int from, int to) { Require(from, to, Time(from)); }
    /// The same, and at once for everything before `from` and everything after `to`. Returns false, with
    /// nothing changed, when `to` precedes `from`.
    bool OrderTransitively(int from, int to);

    /// Closes the constraints transitively and carries heads and tails along them. Returns false when
    /// they form a cycle.
    bool Propagate(EPropagation form);

    /// The problem with time running backwards, whose sequences are this one's, reversed.
    TOneMachineProblem Reversed() const;

    /// By position, the completion times of a sequence that starts each operation as early as it may.
    std::vector<TTime> Completions(const std::vector<int>& sequence) const;

private:
    void Require(int from, int to, TTime delay);
    std::vector<int> TopologicalOrder() const;
    TTime EarliestEnd(TPositionSet positions, TTime TTask::*ready) const;

    std::vector<TTask> m_tasks;
    std::vector<TPositionSet> m_predecessors;
    std::vector<TPositionSet> m_successors;
    std::vector<TTime> m_delays;
    TPositionSet m_changed;
};

/// The problem of a machine that is not sequenced yet, from the graph's last evaluation.
TOneMachineProblem build_one_machine(const TGraph& graph, int machine);

} // namespace Avq
