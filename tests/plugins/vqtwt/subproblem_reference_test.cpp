// The one-machine subproblem against a plain rendering of its search: it copies the earliest starts at each
// level, recomputes each bound from scratch and tests every pair in full. The solver's shortcuts (levels
// that are copied instead of undone, running delays, cached pair tests, bounds checked a level earlier)
// must give the same order and value.

#include "plugins/vqtwt/subproblem.h"
#include "plugins/vqtwt/twt_graph.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace Vqtwt {
namespace {

TShop RandomShop(unsigned seed)
{
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    TShop shop{std::vector<TJob>(4 + below(6)), 3};
    for (TJob& job : shop.jobs) {
        job.release = below(8);
        job.due = job.release + below(20);
        job.weight = 1 + below(4);
        for (int machine = 0; machine < shop.machineCount; ++machine) {
            // Some jobs come back to a machine, so that its operations have paths between them.
            const int visits = below(5) == 0 ? 2 : 1;
            for (int visit = 0; visit < visits; ++visit) {
                const TOperation operation{machine, below(7) == 0 ? 0 : 1 + below(9)};
                job.route.insert(job.route.begin() + below(static_cast<int>(job.route.size()) + 1),
                                 operation);
                job.due += operation.time;
            }
        }
    }
    return shop;
}

class TReferenceSearch
{
public:
    TReferenceSearch(TTwtMachine machine, TValue objective, const std::vector<TJob>& jobs, double averageTime,
                     double k, const TSubproblemLimits& limits)
        : m_operations(std::move(machine.operations)), m_jobs(jobs), m_averageTime(averageTime), m_k(k),
          m_beam(limits.beam), m_slack(limits.slack), m_bound(limits.bound), m_objective(objective)
    {
        const int count = static_cast<int>(m_operations.size());
        if (count >= 19)
            m_beam = 1;
        else if (count >= 15)
            m_beam = 2;
        else if (count == 14)
            m_beam = 3;
        else if (count == 13)
            m_beam = 4;
        else if (count >= 10)
            m_beam = 5;
        m_scheduled.assign(count, false);
    }

    TTwtSequence Solve()
    {
        m_budget = m_bound == kNone ? kNone : m_bound - m_objective;
        for (const auto& task : m_operations)
            m_starts.push_back(task.head);
        TValue start = kNone;
        for (const auto& task : m_operations)
            start = std::min(start, task.head);
        for (const int operation : Candidates(start)) {
            if (!(m_increase > 0))
                break;
            Place(operation, start, static_cast<int>(m_operations.size()) - 1, 0);
        }
        if (m_increase == kNone || (m_bound != kNone && m_bound - m_objective < m_increase))
            return {kNone, {}};
        return {m_objective + m_increase, m_best};
    }

private:
    bool HasPath(int from, int to) const { return from != to && m_operations[from].paths[to] != kNoPath; }

    std::vector<int> Open() const
    {
        std::vector<int> open;
        for (int operation = 0; operation < std::ssize(m_operations); ++operation) {
            if (!m_scheduled[operation])
                open.push_back(operation);
        }
        return open;
    }

    bool Eligible(int operation) const
    {
        const std::vector<int> open = Open();
        return !m_scheduled[operation] &&
               std::ranges::none_of(open, [&](int other) { return HasPath(other, operation); });
    }

    double Priority(int operation, TValue machineFree) const
    {
        const TTwtMachine::TTask& task = m_operations[operation];
        const TValue start = std::max(task.head, machineFree);
        double sum = 0;
        for (const auto& [job, latestStart] : task.dueDates) {
            const TValue latestCompletion = latestStart + task.time;
            const double slack =
                static_cast<double>(std::max<TValue>(0, latestCompletion - task.time + start - machineFree));
            sum += static_cast<double>(m_jobs[job].weight) *
                   std::exp(-slack / (m_averageTime == 0 ? m_k : m_k * m_averageTime));
        }
        return task.time == 0 ? sum * 10000 : sum * 10000 / static_cast<double>(task.time);
    }

    /// By priority, highest first; of equal ones the earlier stays first. The first to end comes first.
    std::vector<int> Candidates(TValue machineFree) const
    {
        int firstToEnd = -1;
        for (int operation = 0; operation < std::ssize(m_operations); ++operation) {
            if (!Eligible(operation))
                continue;
            const TValue end = m_starts[operation] + m_operations[operation].time;
            const TValue bestEnd = firstToEnd < 0 ? 0 : m_starts[firstToEnd] + m_operations[firstToEnd].time;
            if (firstToEnd < 0 || end < bestEnd ||
                (end == bestEnd && m_starts[operation] < m_starts[firstToEnd]))
                firstToEnd = operation;
        }
        if (firstToEnd < 0)
            return {};
        std::vector<int> found{firstToEnd};
        const TValue completion = m_starts[firstToEnd] + m_operations[firstToEnd].time;
        for (int operation = 0; operation < std::ssize(m_operations); ++operation) {
            if (operation != firstToEnd && Eligible(operation) && m_starts[operation] < completion + m_slack)
                found.push_back(operation);
        }
        std::vector<std::pair<double, int>> ranked;
        for (const int operation : found)
            ranked.emplace_back(Priority(operation, machineFree), operation);
        std::ranges::stable_sort(ranked, std::ranges::greater{}, &std::pair<double, int>::first);
        std::vector<int> candidates;
        for (std::size_t index = 0; index < ranked.size() && index < static_cast<std::size_t>(m_beam);
             ++index)
            candidates.push_back(ranked[index].second);
        return candidates;
    }

    std::vector<TValue> Tardiness() const
    {
        std::vector<TValue> tardiness(m_jobs.size());
        for (int operation = 0; operation < std::ssize(m_operations); ++operation) {
            for (const auto& [job, latestStart] : m_operations[operation].dueDates)
                tardiness[job] = std::max(tardiness[job], m_starts[operation] - latestStart);
        }
        return tardiness;
    }

    /// The weighted excess over the present tardiness when `second` starts at `start`.
    TValue Excess(int second, TValue start, const std::vector<TValue>& tardiness) const
    {
        std::vector<TValue> worst(m_jobs.size());
        for (int reached = 0; reached < std::ssize(m_operations); ++reached) {
            if (reached != second && !HasPath(second, reached))
                continue;
            const TValue distance = reached == second ? 0 : m_operations[second].paths[reached];
            for (const auto& [job, latestStart] : m_operations[reached].dueDates)
                worst[job] = std::max(worst[job], start + distance - latestStart);
        }
        TValue sum = 0;
        for (std::size_t job = 0; job < m_jobs.size(); ++job)
            sum += m_jobs[job].weight * std::max<TValue>(0, worst[job] - tardiness[job]);
        return sum;
    }

    void Place(int placed, TValue machineFree, int left, TValue entered)
    {
        m_sequence.push_back(placed);
        const std::vector<TValue> saved = m_starts;
        m_scheduled[placed] = true;
        m_starts[placed] = std::max(m_starts[placed], machineFree);
        const TValue completion = m_starts[placed] + m_operations[placed].time;
        for (int other = 0; other < std::ssize(m_operations); ++other) {
            if (m_scheduled[other])
                continue;
            m_starts[other] = std::max(m_starts[other], completion);
            if (HasPath(placed, other))
                m_starts[other] =
                    std::max(m_starts[other], m_starts[placed] + m_operations[placed].paths[other]);
        }

        const std::vector<TValue> tardiness = Tardiness();
        TValue bound = 0;
        for (std::size_t job = 0; job < m_jobs.size(); ++job)
            bound += tardiness[job] > 0 ? m_jobs[job].weight * tardiness[job] : 0;

        bool pruned = false;
        std::vector<std::pair<int, int>> forced;
        const bool withinBudget = m_budget == kNone || bound <= m_budget;
        if (m_budget != kNone && withinBudget) {
            const TValue allowance = m_budget - bound;
            const std::vector<int> open = Open();
            for (std::size_t one = 0; one < open.size() && !pruned; ++one) {
                for (std::size_t two = one + 1; two < open.size(); ++two) {
                    const int i = open[one];
                    const int j = open[two];
                    if (HasPath(i, j) || HasPath(j, i))
                        continue;
                    const TValue iFirst =
                        Excess(j, std::max(m_starts[j], m_starts[i] + m_operations[i].time), tardiness);
                    const TValue jFirst =
                        Excess(i, std::max(m_starts[i], m_starts[j] + m_operations[j].time), tardiness);
                    if (iFirst > allowance && jFirst > allowance) {
                        pruned = true;
                        break;
                    }
                    if (iFirst > allowance) {
                        m_operations[j].paths[i] = m_operations[j].time;
                        forced.emplace_back(j, i);
                    } else if (jFirst > allowance) {
                        m_operations[i].paths[j] = m_operations[i].time;
                        forced.emplace_back(i, j);
                    }
                }
            }
        }

        if (withinBudget && !pruned) {
            if (left > 0) {
                for (const int next : Candidates(completion)) {
                    if (!(entered < m_increase))
                        break;
                    Place(next, completion, left - 1, bound);
                }
            } else {
                m_budget = bound - 1;
                m_increase = bound;
                m_best = m_sequence;
            }
        }

        m_scheduled[placed] = false;
        m_starts = saved;
        for (const auto& [from, to] : forced)
            m_operations[from].paths[to] = kNoPath;
        m_sequence.pop_back();
    }

    std::vector<TTwtMachine::TTask> m_operations;
    const std::vector<TJob>& m_jobs;
    double m_averageTime;
    double m_k;
    int m_beam;
    int m_slack;
    TValue m_bound;
    TValue m_objective;

    TValue m_budget = kNone;
    TValue m_increase = kNone;
    std::vector<bool> m_scheduled;
    std::vector<TValue> m_starts;
    std::vector<int> m_sequence;
    std::vector<int> m_best;
};

TEST(VqtwtSubproblem, FollowsThePlainSearch)
{
    int compared = 0;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        const TShop shop = RandomShop(seed);
        TTwtGraph graph(shop);
        const TTwtRule plain(shop.jobs, 0, 0.1);
        graph.FixSequence(0, SolveSubproblem(graph.OpenMachine(0), graph.Objective(), plain, {}).positions);

        for (const double averageTime : {0.0, 4.0}) {
            for (const double k : {0.00001, 0.3, 99999.0}) {
                const TTwtRule rule(shop.jobs, averageTime, k);
                for (const int beam : {1, 2, 4}) {
                    for (const int slack : {0, 3}) {
                        const TTwtMachine machine = graph.OpenMachine(1);
                        const TSubproblemLimits unbounded{.beam = beam, .slack = slack};
                        const TTwtSequence first =
                            SolveSubproblem(machine, graph.Objective(), rule, unbounded);
                        for (const TValue bound : {kNone, first.value + 5, first.value, first.value - 3}) {
                            SCOPED_TRACE(testing::Message()
                                         << "seed " << seed << ", p " << averageTime << ", K " << k
                                         << ", beam " << beam << ", slack " << slack << ", bound " << bound);
                            const TSubproblemLimits limits{.beam = beam, .slack = slack, .bound = bound};
                            const TTwtSequence expected = TReferenceSearch(machine, graph.Objective(),
                                                                           shop.jobs, averageTime, k, limits)
                                                              .Solve();
                            const TTwtSequence found =
                                SolveSubproblem(machine, graph.Objective(), rule, limits);
                            ASSERT_EQ(found.value, expected.value);
                            ASSERT_EQ(found.positions, expected.positions);
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

} // namespace
} // namespace Vqtwt
