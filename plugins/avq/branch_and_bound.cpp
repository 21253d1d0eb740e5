#include "plugins/avq/branch_and_bound.h"

#include "plugins/avq/memory_guard.h"
#include "plugins/avq/preemptive_bound.h"
#include "plugins/avq/schrage_schedule.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <ostream>

namespace Avq {

namespace {

constexpr int kNodeBudget = 1000;

using EPropagation = TOneMachineProblem::EPropagation;

/// A node that waits for its turn, in compact form.
struct TWaitingNode
{
    TTime bound = 0;
    bool reversed = false;
    std::vector<TOneMachineProblem::TTask> tasks;
    std::vector<TOneMachineProblem::TConstraint> constraints;
};

/// The node at hand.
struct TNode
{
    TTime bound = 0;
    bool reversed = false; ///< time runs backwards in its problem
    TOneMachineProblem problem;
};

/// Two operations to be tried in both orders.
struct TPair
{
    int first = kNoPosition;
    int second = kNoPosition;
};

/// The end of a critical chain: the operations back from the last one whose tails are no smaller than its
/// own, as far as the nearest delay link. Known as the set J.
struct TCriticalSet
{
    TPositionSet members;
    int first = kNoPosition;    ///< the member that starts first
    int critical = kNoPosition; ///< the operation with a smaller tail that holds them up, if there is one
    TTime head = kInfinity;     ///< the smallest
    TTime work = 0;
    TTime tail = 0; ///< the smallest

    TTime Length() const { return head + work + tail; }
};

TCriticalSet FindCriticalSet(const TOneMachineProblem& problem, const TSchrageSchedule& schedule)
{
    TCriticalSet set;
    set.tail = problem.Tail(schedule.last);
    for (int position = schedule.last; position != kNoPosition; position = schedule.BackLink(position)) {
        if (problem.Tail(position) < set.tail) {
            set.critical = position;
            break;
        }
        set.members.Insert(position);
        set.first = position;
        set.head = std::min(set.head, problem.Head(position));
        set.work += problem.Time(position);
        if (schedule.IsDelayLink(position))
            break;
    }
    return set;
}

/// The set is the whole chain, so the schedule is optimal unless a member is released before the first.
std::optional<TPair> PairAtChainStart(const TOneMachineProblem& problem, const TSchrageSchedule& schedule,
                                      int first)
{
    for (int position = schedule.last; position != first; position = schedule.BackLink(position)) {
        if (problem.Head(position) < problem.Head(first))
            return TPair{position, first};
    }
    return std::nullopt;
}

/// The member nearest to a delayed operation that could use the machine while that one waits.
std::optional<TPair> PairAtDelayLink(const TOneMachineProblem& problem, const TSchrageSchedule& schedule,
                                     int delayed)
{
    std::optional<TPair> pair;
    for (int position = schedule.last; position != delayed; position = schedule.BackLink(position)) {
        if (problem.Head(position) < schedule.Start(delayed) && !problem.Precedes(delayed, position))
            pair = TPair{position, delayed};
    }
    return pair;
}

/// Commits the delayed operation to lead the set, which lengthens the tail of the one that delays it and
/// makes that one the chain's end. Returns whether the delayed operation's own tail rose.
bool FoldSetIntoTails(TOneMachineProblem& problem, TSchrageSchedule& schedule, const TCriticalSet& set)
{
    const int delayed = set.first;
    const int delaying = schedule.BackLink(delayed);
    for (const int member : set.members) {
        if (member != delayed)
            problem.Order(delayed, member);
    }

    const TTime tail = set.work - problem.Time(delayed) + set.tail;
    const bool raised = tail > problem.Tail(delayed);
    problem.RaiseTail(delayed, tail);
    problem.RaiseTail(delaying,
                      problem.Delay(delaying, delayed) + set.work + set.tail - problem.Time(delaying));
    problem.MarkChanged(delayed);
    problem.MarkChanged(delaying);
    problem.Propagate(EPropagation::Light);
    schedule.last = delaying;
    return raised;
}

enum class ESide { BeforeSet, AfterSet };

/// Puts an operation on one side of all members. Returns false when the constraints forbid that.
bool PlaceBesideSet(TOneMachineProblem& problem, int position, ESide side, const TCriticalSet& set)
{
    for (const int member : set.members) {
        const auto [from, to] = side == ESide::BeforeSet ? TPair{position, member} : TPair{member, position};
        if (!problem.OrderTransitively(from, to))
            return false;
    }
    return true;
}

/// An operation that is too long to fit inside the set of any sequence better than `best` lies before or
/// after all of it; fixes the side where only one is left. Returns false when no better sequence remains.
bool SelectImmediately(TOneMachineProblem& problem, const TCriticalSet& set, TTime best)
{
    for (int other = 0; other < problem.Size(); ++other) {
        if (set.members.Contains(other) || other == set.critical || set.Length() + problem.Time(other) < best)
            continue;
        const TTime work = set.work + problem.Time(other);

        const bool leadsSome = problem.Successors(other).Intersects(set.members);
        if (problem.Head(other) + work + set.tail >= best) {
            if (leadsSome)
                break;
            if (!PlaceBesideSet(problem, other, ESide::AfterSet, set))
                return false;
            continue;
        }
        if (leadsSome && !PlaceBesideSet(problem, other, ESide::BeforeSet, set))
            return false;

        const bool followsSome = problem.Predecessors(other).Intersects(set.members);
        if (set.head + work + problem.Tail(other) >= best) {
            if (followsSome)
                break;
            if (!PlaceBesideSet(problem, other, ESide::BeforeSet, set))
                return false;
        } else if (followsSome && !PlaceBesideSet(problem, other, ESide::AfterSet, set)) {
            return false;
        }
    }
    return true;
}

class TBranchAndBound
{
public:
    explicit TBranchAndBound(std::ostream& console) : m_console(console) {}

    TOneMachineSolution Solve(const TOneMachineProblem& problem);

private:
    enum class EAmongEquals { First, Last };

    void Branch(TNode& node);
    std::optional<TPair> BranchOnChain(TNode& node);
    TSchrageSchedule Schedule(const TNode& node);
    bool RepairFurthestDelayLink(TOneMachineProblem& problem, TSchrageSchedule& schedule);
    bool MustEndItsBlock(const TOneMachineProblem& problem, const TSchrageSchedule& schedule, int delaying);
    void BranchOnCriticalOperation(TNode& node, const TCriticalSet& set);
    void createafterJ(TNode child, const TCriticalSet& set);
    void createbeforeJ(TNode child, const TCriticalSet& set);
    void CreateOrdered(TNode child, int from, int to, EAmongEquals place);
    void Enqueue(TNode& node, EAmongEquals place);

    std::ostream& m_console;
    std::deque<TWaitingNode> m_waiting; ///< by ascending bound
    int m_createdNodes = 0;
    TOneMachineSolution m_best;
};

TOneMachineSolution TBranchAndBound::Solve(const TOneMachineProblem& problem)
{
    TNode root{0, false, problem};
    for (int position = 0; position < problem.Size(); ++position)
        root.problem.MarkChanged(position);
    Enqueue(root, EAmongEquals::First);

    while (!m_waiting.empty() && m_waiting.front().bound < m_best.value && m_createdNodes <= kNodeBudget) {
        TWaitingNode& next = m_waiting.front();
        TNode node{next.bound, next.reversed, TOneMachineProblem(std::move(next.tasks), next.constraints)};
        m_waiting.pop_front();
        Branch(node);
    }
    return m_best;
}

/// Branching on a pair is weak, so the reversed problem first gets its chance of something better.
void TBranchAndBound::Branch(TNode& node)
{
    const std::optional<TPair> pair = BranchOnChain(node);
    if (!pair)
        return;
    TNode mirror{node.bound, !node.reversed, node.problem.Reversed()};
    if (!BranchOnChain(mirror))
        return;
    CreateOrdered(node, pair->first, pair->second, EAmongEquals::First);
    CreateOrdered(node, pair->second, pair->first, EAmongEquals::Last);
}

/// Tightens the node along its critical chain until it is finished or has branched on a critical
/// operation. Where neither can be done, returns the pair to branch on.
std::optional<TPair> TBranchAndBound::BranchOnChain(TNode& node)
{
    TOneMachineProblem& problem = node.problem;
    TSchrageSchedule schedule = Schedule(node);
    for (;;) {
        if (RepairFurthestDelayLink(problem, schedule))
            continue;

        const TCriticalSet set = FindCriticalSet(problem, schedule);
        if (set.critical != kNoPosition) {
            if (set.head < schedule.Start(set.critical))
                return TPair{schedule.last, set.critical};
            BranchOnCriticalOperation(node, set);
            return std::nullopt;
        }
        if (!schedule.IsDelayLink(set.first))
            return PairAtChainStart(problem, schedule, set.first);
        if (const std::optional<TPair> pair = PairAtDelayLink(problem, schedule, set.first))
            return pair;
        if (FoldSetIntoTails(problem, schedule, set))
            schedule = Schedule(node);
    }
}

/// The node's Schrage schedule, which may also be the new best sequence.
TSchrageSchedule TBranchAndBound::Schedule(const TNode& node)
{
    TSchrageSchedule schedule(node.problem);
    if (schedule.value < m_best.value) {
        m_best = {schedule.value, schedule.sequence};
        if (node.reversed)
            std::ranges::reverse(m_best.sequence);
    }
    return schedule;
}

/// Where no better sequence can shorten the chain's first block, fixes that block and lets the chain
/// begin behind its delay link. Returns whether it did.
bool TBranchAndBound::RepairFurthestDelayLink(TOneMachineProblem& problem, TSchrageSchedule& schedule)
{
    int delayed = kNoPosition;
    for (int position = schedule.last; position != kNoPosition; position = schedule.BackLink(position)) {
        if (schedule.IsDelayLink(position))
            delayed = position;
    }
    if (delayed == kNoPosition)
        return false;
    const int delaying = schedule.BackLink(delayed);
    if (!MustEndItsBlock(problem, schedule, delaying))
        return false;

    problem.RaiseHead(delayed, schedule.Start(delayed));
    schedule.entries[delayed] = {schedule.Start(delayed), kNoPosition, false};
    problem.RaiseHead(delaying, schedule.Start(delaying));
    for (int before = schedule.BackLink(delaying); before != kNoPosition; before = schedule.BackLink(before))
        problem.Order(before, delaying);
    problem.Propagate(EPropagation::Light);
    return true;
}

/// Whether the chain's first block can neither begin earlier nor gain from ending with another operation.
bool TBranchAndBound::MustEndItsBlock(const TOneMachineProblem& problem, const TSchrageSchedule& schedule,
                                      int delaying)
{
    if (schedule.BackLink(delaying) == kNoPosition) {
        m_console << "Error in the post ... \n";
        return false;
    }

    const TTime neededTail = schedule.value - schedule.Start(delaying) - problem.Time(delaying);
    TTime smallestHead = problem.Head(delaying);
    int first = delaying;
    while (schedule.BackLink(first) != kNoPosition) {
        first = schedule.BackLink(first);
        if (!problem.Precedes(first, delaying) && problem.Tail(first) < neededTail)
            return false;
        smallestHead = std::min(smallestHead, problem.Head(first));
    }
    if (problem.Head(first) != schedule.Start(first))
        m_console << "Error ilast \n";
    return smallestHead == problem.Head(first);
}

/// Carlier's branching: in a better sequence the critical operation lies after the whole set or before it.
void TBranchAndBound::BranchOnCriticalOperation(TNode& node, const TCriticalSet& set)
{
    // The repairs can have lengthened the set so much that neither child's bound would be low enough.
    if (set.Length() >= m_best.value || !SelectImmediately(node.problem, set, m_best.value))
        return;
    createafterJ(node, set);
    createbeforeJ(node, set);
}

void TBranchAndBound::createafterJ(TNode child, const TCriticalSet& set)
{
    TOneMachineProblem& problem = child.problem;
    problem.RaiseHead(set.critical, set.head + set.work);
    for (const int member : set.members) {
        if (problem.Precedes(set.critical, member))
            return;
        if (problem.Precedes(member, set.critical))
            m_console << "Error in createafterJ \n";
        problem.MarkChanged(member);
        problem.Order(member, set.critical);
    }
    Enqueue(child, EAmongEquals::First);
}

void TBranchAndBound::createbeforeJ(TNode child, const TCriticalSet& set)
{
    TOneMachineProblem& problem = child.problem;
    problem.RaiseTail(set.critical, set.work + set.tail);
    for (const int member : set.members) {
        if (problem.Precedes(member, set.critical))
            return;
        if (problem.Precedes(set.critical, member))
            m_console << "Error in createbeforeJ\n";
        problem.MarkChanged(member);
        problem.Order(set.critical, member);
    }
    Enqueue(child, EAmongEquals::Last);
}

void TBranchAndBound::CreateOrdered(TNode child, int from, int to, EAmongEquals place)
{
    if (child.problem.Precedes(from, to))
        m_console << "Problem \n";
    child.problem.Order(from, to);
    Enqueue(child, place);
}

/// Propagates and bounds a new node, and keeps it if it may hold a better sequence.
void TBranchAndBound::Enqueue(TNode& node, EAmongEquals place)
{
    if (!node.problem.Propagate(EPropagation::Full))
        return;
    const TTime bound = std::max(node.bound, PreemptiveBound(node.problem));
    if (bound >= m_best.value)
        return;

    const auto equals = std::ranges::equal_range(m_waiting, bound, {}, &TWaitingNode::bound);
    m_waiting.insert(place == EAmongEquals::First ? equals.begin() : equals.end(),
                     {bound, node.reversed, node.problem.Tasks(), node.problem.Constraints()});
    ++m_createdNodes;
}

} // namespace

TOneMachineSolution one_machine(const TOneMachineProblem& problem, std::ostream& console)
{
    if (problem.Size() == 0)
        return {0, {}};
    return GuardMemory("Memory problem ... \n", [&] { return TBranchAndBound(console).Solve(problem); });
}

} // namespace Avq
