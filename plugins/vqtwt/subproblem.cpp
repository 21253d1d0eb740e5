#include "plugins/vqtwt/subproblem.h"

#include "plugins/vqtwt/twt_candidates.h"

#include <algorithm>
#include <utility>

namespace Vqtwt {
namespace {

int BeamWidth(int operationCount, int wanted)
{
    struct TRow
    {
        int fromCount;
        int width;
    };
    static constexpr TRow kWidths[] = {{19, 1}, {15, 2}, {14, 3}, {13, 4}, {10, 5}};
    for (const TRow& row : kWidths) {
        if (operationCount >= row.fromCount)
            return row.width;
    }
    return wanted;
}

/// The depth-first search. It works on the increase of the objective, not on the objective itself.
class TBeamSearch
{
public:
    TBeamSearch(TTwtMachine machine, const TTwtRule& rule, const TSubproblemLimits& limits, TValue allowed);

    /// The result's value is the increase.
    TTwtSequence Run();

private:
    /// What follows from the operations placed so far. Each depth has its own, so nothing needs undoing.
    struct TLevel
    {
        std::vector<int> open;      ///< the operations not yet placed, in list order
        std::vector<TValue> starts; ///< earliest start of each operation
        std::vector<TValue> delays; ///< by how much each job's tardiness grows at least
        TValue increase = 0;        ///< the weighted sum of the delays
    };

    /// What the inference knows of an operation's start. Cost only grows with the start, so most pairs
    /// are settled by the two marks without a pass over the jobs.
    struct TStartLimit
    {
        std::vector<TValue> freeUntil; ///< for each job, the latest start that adds nothing to its delay
        TValue affordable = 0;         ///< the latest start known to be within the budget
        TValue tooLate = kNone;        ///< the earliest start known to be beyond it
    };

    void Branch(const TLevel& level, TValue machineFree);
    TTwtCandidates Candidates(const TLevel& level, TValue machineFree) const;
    void Place(const TLevel& parent, int operation, TValue machineFree);
    void Postpone(TLevel& level, int operation, TValue start) const;
    void CountAsBlocker(int operation, int change);

    bool InferOrders(const TLevel& level);
    void ResetStartLimits(const TLevel& level);
    void TightenStartLimit(const TLevel& level, int operation, int reached, TValue distance);
    bool CanFollow(const TLevel& level, int first, int second);
    void ForceOrder(const TLevel& level, int first, int second);
    void DropForcedOrders(std::size_t keep);

    std::vector<TTwtMachine::TTask> m_operations; ///< their paths include the forced orders
    const TTwtRule& m_rule;
    int m_beam;
    int m_slack;
    TValue m_allowed; ///< the largest increase still of interest, or kNone

    std::vector<TLevel> m_levels;
    std::vector<int> m_blockers; ///< for each operation, the open ones that have a path to it
    std::vector<std::pair<int, int>> m_forcedOrders;
    std::vector<TStartLimit> m_startLimits;
    std::vector<int> m_placed;
    TTwtSequence m_best;
};

TBeamSearch::TBeamSearch(TTwtMachine machine, const TTwtRule& rule, const TSubproblemLimits& limits,
                         TValue allowed)
    : m_operations(std::move(machine.operations)), m_rule(rule),
      m_beam(BeamWidth(static_cast<int>(m_operations.size()), limits.beam)), m_slack(limits.slack),
      m_allowed(allowed), m_levels(m_operations.size() + 1), m_blockers(m_operations.size()),
      m_startLimits(m_operations.size())
{}

TTwtSequence TBeamSearch::Run()
{
    if (m_operations.empty())
        return {m_allowed >= 0 ? 0 : kNone, {}};

    TLevel& root = m_levels.front();
    root.delays.resize(m_rule.Jobs().size());
    for (int operation = 0; operation < std::ssize(m_operations); ++operation) {
        root.open.push_back(operation);
        root.starts.push_back(m_operations[operation].head);
        CountAsBlocker(operation, +1);
    }
    Branch(root, std::ranges::min(root.starts));
    return m_best;
}

/// Tries each candidate as the next operation, for as long as that can beat the best order.
void TBeamSearch::Branch(const TLevel& level, TValue machineFree)
{
    const TTwtCandidates candidates = Candidates(level, machineFree);
    for (const auto& candidate : candidates.Entries()) {
        if (level.increase >= m_best.value)
            break;
        Place(level, candidate.index, machineFree);
    }
}

/// The unblocked operation that can end first and those that can start before that, by priority.
/// There is none when forced orders block each other.
TTwtCandidates TBeamSearch::Candidates(const TLevel& level, TValue machineFree) const
{
    const auto endThenStart = [&](int operation) {
        return std::pair(level.starts[operation] + m_operations[operation].time, level.starts[operation]);
    };
    int firstToEnd = -1;
    for (const int operation : level.open) {
        if (m_blockers[operation] == 0 &&
            (firstToEnd < 0 || endThenStart(operation) < endThenStart(firstToEnd)))
            firstToEnd = operation;
    }

    TTwtCandidates candidates(m_beam);
    if (firstToEnd < 0)
        return candidates;

    candidates.Insert(m_rule.Priority(m_operations[firstToEnd], machineFree), firstToEnd);
    const TValue windowEnd = endThenStart(firstToEnd).first + m_slack;
    for (const int operation : level.open) {
        if (operation != firstToEnd && m_blockers[operation] == 0 && level.starts[operation] < windowEnd)
            candidates.Insert(m_rule.Priority(m_operations[operation], machineFree), operation);
    }
    return candidates;
}

/// Puts the operation next on the machine, searches on from there and takes it off again.
void TBeamSearch::Place(const TLevel& parent, int operation, TValue machineFree)
{
    TLevel& level = m_levels[m_placed.size() + 1];
    level = parent;
    std::erase(level.open, operation);

    const TTwtMachine::TTask& task = m_operations[operation];
    Postpone(level, operation, machineFree);
    const TValue start = level.starts[operation];
    for (const int other : level.open) {
        Postpone(level, other, start + std::max(task.time, task.paths[other]));
        if (level.increase > m_allowed)
            return;
    }
    if (level.increase > m_allowed)
        return;

    m_placed.push_back(operation);
    if (level.open.empty()) {
        m_best = {level.increase, m_placed};
        m_allowed = level.increase - 1;
    } else {
        CountAsBlocker(operation, -1);
        const std::size_t inherited = m_forcedOrders.size();
        if (m_allowed == kNone || InferOrders(level))
            Branch(level, start + task.time);
        DropForcedOrders(inherited);
        CountAsBlocker(operation, +1);
    }
    m_placed.pop_back();
}

/// Lets the operation start no sooner than given, and charges the jobs that this delays.
void TBeamSearch::Postpone(TLevel& level, int operation, TValue start) const
{
    if (start <= level.starts[operation])
        return;
    level.starts[operation] = start;
    for (const auto& [job, latestStart] : m_operations[operation].dueDates) {
        if (const TValue growth = start - latestStart - level.delays[job]; growth > 0) {
            level.delays[job] += growth;
            level.increase += m_rule.Jobs()[job].weight * growth;
        }
    }
}

void TBeamSearch::CountAsBlocker(int operation, int change)
{
    const std::vector<TValue>& paths = m_operations[operation].paths;
    for (std::size_t other = 0; other < paths.size(); ++other)
        m_blockers[other] += paths[other] == kNoPath ? 0 : change;
}

/// Forces the order of each open pair that the budget allows only one way round.
/// Returns false when it allows some pair in neither.
bool TBeamSearch::InferOrders(const TLevel& level)
{
    ResetStartLimits(level);
    for (auto one = level.open.begin(); one != level.open.end(); ++one) {
        for (auto other = one + 1; other != level.open.end(); ++other) {
            if (m_operations[*one].paths[*other] != kNoPath || m_operations[*other].paths[*one] != kNoPath)
                continue;
            const bool forwards = CanFollow(level, *one, *other);
            const bool backwards = CanFollow(level, *other, *one);
            if (!forwards && !backwards)
                return false;
            if (!forwards)
                ForceOrder(level, *other, *one);
            else if (!backwards)
                ForceOrder(level, *one, *other);
        }
    }
    return true;
}

/// The local due dates already cover the graph's own paths; only the forced orders add to them.
void TBeamSearch::ResetStartLimits(const TLevel& level)
{
    for (const int operation : level.open) {
        m_startLimits[operation].freeUntil.assign(level.delays.size(), kNone);
        m_startLimits[operation].tooLate = kNone;
        TightenStartLimit(level, operation, operation, 0);
    }
    for (const auto& [first, second] : m_forcedOrders) {
        if (std::ranges::binary_search(level.open, first))
            TightenStartLimit(level, first, second, m_operations[first].time);
    }
}

/// Makes the operation answer for the due dates of one that starts at least `distance` after it.
void TBeamSearch::TightenStartLimit(const TLevel& level, int operation, int reached, TValue distance)
{
    TStartLimit& limit = m_startLimits[operation];
    for (const auto& [job, latestStart] : m_operations[reached].dueDates)
        limit.freeUntil[job] = std::min(limit.freeUntil[job], latestStart - distance + level.delays[job]);
    limit.affordable = -kNone;
}

/// Whether the delays that `second` causes by waiting for `first` stay within the budget.
bool TBeamSearch::CanFollow(const TLevel& level, int first, int second)
{
    const TValue start = std::max(level.starts[second], level.starts[first] + m_operations[first].time);
    TStartLimit& limit = m_startLimits[second];
    if (start > limit.affordable && start < limit.tooLate) {
        TValue increase = level.increase;
        for (std::size_t job = 0; job < limit.freeUntil.size(); ++job)
            increase += m_rule.Jobs()[job].weight * std::max<TValue>(0, start - limit.freeUntil[job]);
        (increase <= m_allowed ? limit.affordable : limit.tooLate) = start;
    }
    return start <= limit.affordable;
}

void TBeamSearch::ForceOrder(const TLevel& level, int first, int second)
{
    m_operations[first].paths[second] = m_operations[first].time;
    ++m_blockers[second];
    m_forcedOrders.emplace_back(first, second);
    TightenStartLimit(level, first, second, m_operations[first].time);
}

void TBeamSearch::DropForcedOrders(std::size_t keep)
{
    for (; m_forcedOrders.size() > keep; m_forcedOrders.pop_back()) {
        const auto [first, second] = m_forcedOrders.back();
        m_operations[first].paths[second] = kNoPath;
        --m_blockers[second];
    }
}

} // namespace

TTwtSequence SolveSubproblem(TTwtMachine machine, TValue objective, const TTwtRule& rule,
                             const TSubproblemLimits& limits)
{
    const TValue allowed = limits.bound == kNone ? kNone : limits.bound - objective;
    TTwtSequence best = TBeamSearch(std::move(machine), rule, limits, allowed).Run();
    if (best.value != kNone)
        best.value += objective;
    return best;
}

} // namespace Vqtwt
