#include "plugins/avq/deadlines.h"
#include "plugins/avq/preemptive_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <sstream>

namespace {

using namespace Avq;

/// Up to six operations, some of time 0, with delayed precedences that follow a hidden order.
TOneMachineProblem RandomProblem(std::mt19937& random)
{
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    std::vector<TOneMachineProblem::TTask> tasks(3 + below(4));
    std::vector<int> order;
    for (TOneMachineProblem::TTask& task : tasks) {
        task = {below(25), below(4) == 0 ? 0 : 1 + below(9), below(25)};
        order.insert(order.begin() + below(order.size() + 1), static_cast<int>(order.size()));
    }
    std::vector<TOneMachineProblem::TConstraint> constraints;
    for (auto from = order.begin(); from != order.end(); ++from) {
        for (auto to = from + 1; to != order.end(); ++to) {
            if (below(4) == 0)
                constraints.push_back({*from, *to, tasks[*from].time + (below(3) == 0 ? 0 : below(15))});
        }
    }
    return TOneMachineProblem(tasks, constraints);
}

/// Fifty-four operations with heads and tails up to 500 and delayed precedences along a hidden order: hard
/// enough that the search runs out of nodes.
TOneMachineProblem LargeProblem(unsigned seed)
{
    std::mt19937 random(seed);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    std::vector<TOneMachineProblem::TTask> tasks(54);
    std::vector<int> order;
    for (TOneMachineProblem::TTask& task : tasks) {
        task = {below(500), 1 + below(20), below(500)};
        order.insert(order.begin() + below(order.size() + 1), static_cast<int>(order.size()));
    }
    std::vector<TOneMachineProblem::TConstraint> constraints;
    for (auto from = order.begin(); from != order.end(); ++from) {
        for (auto to = from + 1; to != order.end(); ++to) {
            if (below(8) == 0)
                constraints.push_back({*from, *to, tasks[*from].time + below(20)});
        }
    }
    return TOneMachineProblem(tasks, constraints);
}

/// The largest completion + tail; kInfinity when the sequence breaks a precedence or misses a deadline.
TTime ValueOf(const TOneMachineProblem& problem, const std::vector<int>& sequence,
              const std::vector<TTime>& deadlines = {})
{
    TPositionSet done;
    for (const int position : sequence) {
        if (done.Contains(position) || !problem.Predecessors(position).IsSubsetOf(done))
            return kInfinity;
        done.Insert(position);
    }
    const std::vector<TTime> completions = problem.Completions(sequence);
    if (!deadlines.empty() && !std::ranges::equal(completions, deadlines, std::less_equal()))
        return kInfinity;
    TTime value = 0;
    for (const int position : sequence)
        value = std::max(value, completions[position] + problem.Tail(position));
    return value;
}

TTime OptimumByEnumeration(const TOneMachineProblem& problem, const std::vector<TTime>& deadlines = {})
{
    std::vector<int> sequence(problem.Size());
    std::iota(sequence.begin(), sequence.end(), 0);
    TTime best = kInfinity;
    do
        best = std::min(best, ValueOf(problem, sequence, deadlines));
    while (std::ranges::next_permutation(sequence).found);
    return best;
}

TEST(OneMachine, MatchesEnumeration)
{
    std::mt19937 random(1);
    std::ostringstream console;
    for (int round = 0; round < 1500; ++round) {
        const TOneMachineProblem problem = RandomProblem(random);
        const TOneMachineSolution solution = one_machine(problem, console);
        const TTime optimum = OptimumByEnumeration(problem);
        ASSERT_EQ(solution.value, optimum) << "round " << round;
        ASSERT_EQ(ValueOf(problem, solution.sequence), optimum) << "round " << round;
        ASSERT_LE(PreemptiveBound(problem), optimum) << "round " << round;
    }
    EXPECT_EQ(console.str(), "");
}

TEST(OneMachine, MeetsDeadlinesWheneverTheyCanBeMet)
{
    std::mt19937 random(2);
    std::ostringstream console;
    for (int round = 0; round < 500; ++round) {
        const TOneMachineProblem problem = RandomProblem(random);
        std::vector<TTime> deadlines(problem.Size());
        for (TTime& deadline : deadlines)
            deadline = random() % 4 == 0 ? kNoDueDate : 20 + static_cast<TTime>(random() % 40);

        const TOneMachineSolution solution = one_machine_deadlines(problem, deadlines, console);
        const TTime optimum = OptimumByEnumeration(problem, deadlines);
        if (optimum == kInfinity)
            ASSERT_GT(solution.value, 10000) << "round " << round;
        else
            ASSERT_EQ(ValueOf(problem, solution.sequence, deadlines), optimum) << "round " << round;
    }
    EXPECT_EQ(console.str(), "");
}

// Problems on which the node budget decides the value: the search stops once it has created more than 1000
// nodes, short of the optima that a longer one finds (1115 and 1078). On the first, a budget of one node more
// would reach the optimum; on the second, the last node taken found the pinned sequence, and a budget of one
// node fewer leaves 1080.
TEST(OneMachine, StopsAtItsNodeBudget)
{
    const struct
    {
        unsigned seed;
        TTime value;
    } cases[] = {{193, 1117}, {1669, 1079}};
    std::ostringstream console;
    for (const auto& [seed, value] : cases) {
        const TOneMachineProblem problem = LargeProblem(seed);
        const TOneMachineSolution solution = one_machine(problem, console);
        EXPECT_EQ(solution.value, value) << "seed " << seed;
        EXPECT_EQ(ValueOf(problem, solution.sequence), value) << "seed " << seed;
    }
    EXPECT_EQ(console.str(), "");
}

TEST(OneMachine, BoundsAScheduleInWhichEveryOperationIsPreempted)
{
    std::vector<TOneMachineProblem::TTask> tasks;
    for (int i = 0; i < 54; ++i)
        tasks.push_back({i, 2, i});
    EXPECT_EQ(PreemptiveBound(TOneMachineProblem(tasks)), 108);
}

} // namespace
