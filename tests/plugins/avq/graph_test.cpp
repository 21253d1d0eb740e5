#include "plugins/avq/chain/failure.h"
#include "plugins/avq/neighbourhood.h"
#include "plugins/avq/random.h"
#include "plugins/avq/schedule_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

namespace {

using namespace Avq;

constexpr int kMachines = 4;

/// Six jobs of four operations, which may take no time and may return to a machine.
TInstance RandomInstance(std::mt19937& random)
{
    std::stringstream file;
    file << "6 0 0 0 0 0 0 0 0 " << kMachines << " 4 4 4 4 4 4";
    for (int job = 0; job < 6; ++job) {
        const auto release = random() % 30;
        const auto due = job % 3 == 0 ? 0 : 20 + random() % 40;
        for (int step = 0; step < 4; ++step)
            file << ' ' << (job == 0 ? step : random() % kMachines) + 1 << ' ' << random() % 6 << ' '
                 << release << ' ' << due;
    }
    std::ostringstream console;
    return read_instance(file, console);
}

/// The graph with the move made by hand, and not evaluated.
TGraph Moved(TGraph graph, const TMove& move)
{
    const int machine = graph.Operation(move.earlier).machine;
    std::vector<int> list = graph.Schedule()[machine];
    const bool backward = move.kind == TMove::Backward;
    std::erase(list, backward ? move.later : move.earlier);
    if (backward)
        list.insert(std::ranges::find(list, move.earlier), move.later);
    else
        list.insert(std::ranges::find(list, move.later) + 1, move.earlier);
    graph.Sequence(machine, list);
    return graph;
}

TEST(AvqGraph, AMoveIsEvaluatedAsTheWholeGraphWouldBe)
{
    constexpr TTime kThreshold = 70;
    std::mt19937 random(3);
    std::ostringstream console;
    for (int shop = 0; shop < 10; ++shop) {
        const TInstance instance = RandomInstance(random);
        TGraph graph(instance);
        for (int machine = 0; machine < kMachines; ++machine)
            graph.Sequence(machine, graph.Schedule()[machine]);
        graph.longest_paths(kThreshold);

        for (int round = 0; round < 100; ++round) {
            const std::vector<int>& list = graph.Schedule()[random() % kMachines];
            const std::size_t first = random() % list.size();
            const std::size_t last = std::min<std::size_t>(first + 1 + random() % 3, list.size() - 1);
            if (first == last)
                continue;
            const TMove move{round % 2 == 0 ? TMove::Forward : TMove::Backward, list[first], list[last]};
            TGraph expected = Moved(graph, move);
            if (!graph.Apply(move)) {
                ASSERT_THROW(expected.longest_paths(), Chain::TFailure);
                continue;
            }
            ASSERT_EQ(graph.calculations(console), expected.longest_paths(kThreshold));
            for (const int operation : expected.TopologicalOrder()) {
                ASSERT_EQ(graph.Vertex(operation).head, expected.Vertex(operation).head);
                ASSERT_EQ(graph.Vertex(operation).tail, expected.Vertex(operation).tail);
            }
        }
    }
    EXPECT_EQ(console.str(), "");
}

TEST(AvqGraph, FixedPairsRuleOutTheMovesThatTurnThemRound)
{
    // Operations 2, 3 and 4 form the critical path's one inner block.
    std::istringstream file("3 0 0 0 0 0 0 0 0  3  2 1 2   1 5 0 0  2 4 0 0   2 3 0 0   2 2 0 0  3 6 0 0");
    std::ostringstream console;
    const TInstance instance = read_instance(file, console);
    TGraph graph(instance);
    graph.Sequence(1, {2, 3, 4});
    ASSERT_EQ(graph.longest_paths(), 20);

    using TMoves = std::vector<std::tuple<TMove::EKind, int, int, TTime>>;
    const auto candidates = [&](const std::vector<TFixedPair>& fixedPairs) {
        TMoves moves;
        for (const TMove& move : CandidateMoves(graph, {0, 4}, fixedPairs))
            moves.emplace_back(move.kind, move.earlier, move.later, move.estimate);
        return moves;
    };
    EXPECT_EQ(candidates({}), (TMoves{{TMove::Forward, 2, 4, 11},
                                      {TMove::Backward, 2, 4, 12},
                                      {TMove::Swap, 3, 4, 17},
                                      {TMove::Swap, 2, 3, 17}}));
    EXPECT_EQ(candidates({{2, 3}}), (TMoves{{TMove::Backward, 2, 4, 12}, {TMove::Swap, 3, 4, 17}}));
    EXPECT_EQ(candidates({{3, 4}}), (TMoves{{TMove::Forward, 2, 4, 11}, {TMove::Swap, 2, 3, 17}}));
}

TEST(AvqGraph, ListsEveryCandidateOfACriticalPathThroughTheWholeShop)
{
    // 32 jobs of time 1 through machines 1 to 19, which take them in turn forwards and backwards: the one
    // critical path runs through all 608 operations, in 19 blocks of 32 joined by job arcs. Each block
    // gives 30 forward interchanges but the last, 30 backward ones but the first, and 2 swaps but the first
    // and the last, which give one each: 1116 candidates, more than a table of 1102 holds.
    constexpr int kJobs = 32;
    constexpr int kStages = 19;
    std::stringstream file;
    file << kJobs << " 0 0 0 0 0 0 0 0 " << kStages;
    for (int job = 0; job < kJobs; ++job)
        file << ' ' << kStages;
    for (int job = 0; job < kJobs; ++job) {
        for (int machine = 1; machine <= kStages; ++machine)
            file << ' ' << machine << " 1 0 0";
    }
    std::ostringstream console;
    const TInstance instance = read_instance(file, console);
    TGraph graph(instance);
    for (int machine = 0; machine < kStages; ++machine) {
        std::vector<int> list;
        for (int job = 0; job < kJobs; ++job)
            list.push_back((machine % 2 == 0 ? job : kJobs - 1 - job) * kStages + machine + 1);
        graph.Sequence(machine, list);
    }
    ASSERT_EQ(graph.longest_paths(), kJobs * kStages);
    ASSERT_EQ(std::ssize(graph.CriticalPath()), kJobs * kStages);

    std::map<TMove::EKind, int> kinds;
    for (const TMove& move : CandidateMoves(graph, {0, kJobs * kStages - 1}, {}))
        ++kinds[move.kind];
    EXPECT_EQ(kinds, (std::map<TMove::EKind, int>{
                         {TMove::Swap, 36}, {TMove::Forward, 540}, {TMove::Backward, 540}}));
}

TEST(AvqPool, KeepsTheTenBestAndFavoursTheBetterOnes)
{
    std::ostringstream console;
    TRandom random(7222637, console);
    std::map<int, int> draws;
    for (int round = 0; round < 1000; ++round) {
        TSchedulePool pool;
        for (const int value : {12, 3, 11, 4, 5, 6, 7, 8, 9, 10, 1, 13, 2})
            pool.Offer({{value}}, value);
        ++draws[pool.Draw(random)[0][0]];
    }
    EXPECT_LE(draws.rbegin()->first, 10);
    EXPECT_NEAR(draws[1], 500, 50);
    EXPECT_NEAR(draws[2], 250, 50);
}

} // namespace
