#include "plugins/vqtwt/failure.h"
#include "plugins/vqtwt/subproblem.h"
#include "plugins/vqtwt/tree_search.h"
#include "plugins/vqtwt/twt_candidates.h"
#include "plugins/vqtwt/twt_graph.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

namespace Vqtwt {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Every job visits every machine, with a due date that it can hardly keep.
TShop TightShop(unsigned seed, int jobCount, int machineCount)
{
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    TShop shop{std::vector<TJob>(jobCount), machineCount};
    for (TJob& job : shop.jobs) {
        job.release = below(10);
        job.due = job.release + below(15);
        job.weight = 1 + below(5);
        for (int machine = 0; machine < machineCount; ++machine) {
            const TOperation operation{machine, 1 + below(12)};
            job.route.insert(job.route.begin() + below(machine + 1), operation);
            job.due += operation.time;
        }
    }
    return shop;
}

TTwtSequence Solve(TTwtGraph& graph, int machine, const TSubproblemLimits& limits)
{
    return SolveSubproblem(graph.OpenMachine(machine), graph.Objective(), {graph.Shop().jobs, 6, 1}, limits);
}

/// The least objective over all the machine's orders that make no cycle.
TValue OptimumByEnumeration(TTwtGraph graph, int machine)
{
    std::vector<int> order(graph.Shop().jobs.size());
    std::iota(order.begin(), order.end(), 0);
    TValue best = kNone;
    do {
        graph.FixSequence(machine, order);
        try {
            best = std::min(best, graph.Objective());
        } catch (const TFailure&) {
            continue;
        }
    } while (std::ranges::next_permutation(order).found);
    return best;
}

TEST(VqtwtGraph, CarriesHeadsDueDatesAndPathsAcrossAFixedMachine)
{
    const TShop shop{{{5, 10, 2, {{0, 3}, {1, 4}}}, {0, 30, 1, {{1, 6}, {0, 2}}}}, 2};
    TTwtGraph graph(shop);
    graph.FixSequence(1, {0, 1});
    EXPECT_EQ(graph.Objective(), 4);
    EXPECT_EQ(graph.Makespan(), 20);

    // The first job is late already, so it asks for its completion at 12 and not for its due date.
    const TTwtMachine open = graph.OpenMachine(0);
    EXPECT_THAT(
        open.operations,
        ElementsAre(FieldsAre(3, 5, ElementsAre(FieldsAre(0, 5), FieldsAre(1, 15)), ElementsAre(kNoPath, 13)),
                    FieldsAre(2, 18, ElementsAre(FieldsAre(1, 28)), ElementsAre(kNoPath, kNoPath))));

    graph.FixSequence(0, {1, 0});
    EXPECT_THROW(graph.Objective(), TFailure);
    graph.RemoveSequence(1);
    EXPECT_EQ(graph.Completion(0), 15);
}

TEST(VqtwtCandidates, KeepTheHighestAndOfEqualOnesTheEarlier)
{
    TTwtCandidates candidates(3);
    int index = 0;
    for (const double value : {1, 4, 4, 9, 4})
        candidates.Insert(value, index++);
    EXPECT_THAT(candidates.Entries(), ElementsAre(FieldsAre(9, 3), FieldsAre(4, 1), FieldsAre(4, 2)));
    candidates.ApplyThreshold(0.5);
    EXPECT_THAT(candidates.Entries(), ElementsAre(FieldsAre(9, 3)));
}

// With every operation a candidate, only the bounds and the inference cut the search short.
TEST(VqtwtSubproblem, NeverPrunesTheOptimum)
{
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        const TShop shop = TightShop(seed, 6, 3);
        TTwtGraph graph(shop);
        graph.FixSequence(0, Solve(graph, 0, {}).positions);
        const TValue optimum = OptimumByEnumeration(graph, 1);

        EXPECT_EQ(Solve(graph, 1, {.beam = 6, .slack = 999, .bound = optimum - 1}).value, kNone);
        EXPECT_EQ(Solve(graph, 1, {.beam = 6, .slack = 999, .bound = optimum}).value, optimum);
        const TTwtSequence found = Solve(graph, 1, {.beam = 6, .slack = 999});
        EXPECT_EQ(found.value, optimum);
        graph.FixSequence(1, found.positions);
        EXPECT_EQ(graph.Objective(), optimum);
    }
}

TEST(VqtwtSubproblem, SetsItsOwnBeamFromTenOperationsOn)
{
    const auto valueFor = [](int jobCount, int beam) {
        const TShop shop = TightShop(1, jobCount, 1);
        TTwtGraph graph(shop);
        return Solve(graph, 0, {.beam = beam}).value;
    };
    EXPECT_GT(valueFor(9, 1), valueFor(9, 9));
    EXPECT_EQ(valueFor(10, 1), valueFor(10, 9));
    EXPECT_EQ(valueFor(19, 1), valueFor(19, 9));
}

// The trace has a star for each node of the tree and a line for each better schedule, so a changed branching
// order, or fixed machines that are never solved again, show in it. Ties among the ranked machines and which
// fixed machines are solved again, in what order, leave this shop's trace as it is; the pinned runs of the
// program hold those.
TEST(VqtwtTreeSearch, TakesItsKnownCourse)
{
    const TParameters parameters{
        .clusterMachines = {0, 1, 2, 3, 4}, .mainBranches = 2, .reoptimizations = 5, .oracleBranches = 5};
    std::ostringstream out;
    SearchSchedule(TightShop(3, 8, 5), parameters, {out, [] { return 0; }});
    EXPECT_EQ(out.str(),
              "* * * * * \n(257,0)\n* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * ");
}

} // namespace
} // namespace Vqtwt
