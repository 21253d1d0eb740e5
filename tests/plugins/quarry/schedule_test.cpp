#include "corvu/foundation/math/random.h"
#include "plugins/quarry/schedule_graph.h"
#include "plugins/quarry/start_schedule.h"

#include <gtest/gtest.h>

namespace {

using namespace Quarry;
using TJobOrders = std::vector<std::vector<int>>;

TJobOrders JobOrders(const TSequences& sequences)
{
    TJobOrders orders;
    for (const std::vector<TOper>& sequence : sequences) {
        orders.emplace_back();
        for (const TOper& operation : sequence)
            orders.back().push_back(operation.job);
    }
    return orders;
}

void Accept(TScheduleGraph& graph)
{
    graph.evaluate_objective();
    graph.commit();
    graph.critical_pairs_all();
}

TEST(QuarryStartSchedule, TakesTheShortestTimePerWeightAmongTheReadyOperations)
{
    // The jobs without weight come last, even the one that takes no time; job 4 arrives too late to lead.
    TShop shop{{{0}, {0}},
               {{0, 0, 0, {{0, 0}}},
                {0, 0, 1, {{0, 3}}},
                {0, 0, 4, {{0, 8}}},
                {1, 0, 0, {{0, 5}}},
                {2, 0, 1, {{0, 1}}}}};
    const std::vector<int> order = JobOrders(build_start_schedule(shop))[0];
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 3), (std::vector{2, 4, 1}));

    shop.machines[0].availability = 2;
    EXPECT_EQ(JobOrders(build_start_schedule(shop))[0].front(), 4);
}

TEST(QuarryGraph, ACompoundMoveCarriesTheSwapAlongBothRoutes)
{
    // Only job 1 is late, and it waits for job 0 on the middle machine of a flow shop.
    const TShop shop{{{0}, {0}, {0}},
                     {{0, 99, 1, {{0, 2}, {1, 3}, {2, 3}}}, {0, 0, 1, {{0, 2}, {1, 3}, {2, 2}}}}};
    TScheduleGraph graph(shop, {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}}, false);
    ASSERT_TRUE(graph.evaluate_heads());
    EXPECT_EQ(graph.evaluate_objective(), 10);
    Accept(graph);
    ASSERT_EQ(graph.CriticalPairCount(), 1);

    graph.move_compound(0);
    EXPECT_EQ(JobOrders(graph.Sequences()), (TJobOrders{{1, 0}, {1, 0}, {1, 0}}));
    ASSERT_TRUE(graph.evaluate_heads());
    EXPECT_EQ(graph.evaluate_objective(), 7);
}

TEST(QuarryGraph, UndoRestoresEveryMachineAlsoWithZeroTimes)
{
    CorvuMath::TRandom random(7);
    // Moving each node back one place in the order of the move, rather than undoing the exchanges last
    // first, first leaves a machine changed in round 236.
    for (int round = 0; round < 300; ++round) {
        TShop shop{std::vector<TMachine>(3), std::vector<TJob>(6, {0, 0, 1, {}})};
        for (TJob& job : shop.jobs) {
            for (int step = 0; step < 4; ++step)
                job.route.push_back({random.Uniform(3), random.Uniform(3)});
        }
        TScheduleGraph graph(shop, build_start_schedule(shop), false);
        ASSERT_TRUE(graph.evaluate_heads());
        Accept(graph);

        for (int move = 0; move < 50 && graph.CriticalPairCount() > 0; ++move) {
            const TSequences before = graph.Sequences();
            const int pair = random.Uniform(graph.CriticalPairCount());
            graph.move_compound(pair);
            graph.undo_compound();
            ASSERT_TRUE(graph.Sequences() == before) << "round " << round << ", move " << move;

            graph.move_compound(pair);
            if (graph.evaluate_heads())
                Accept(graph);
            else
                graph.undo_compound();
        }
    }
}

} // namespace
