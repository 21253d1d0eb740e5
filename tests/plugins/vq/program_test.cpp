// The delivered program between the workbench's writer and its reader.

#include "plugins/vq/run.h"
#include "plugins/vq/strategy.h"
#include "tests/plugins/vq/shop_fixture.h"
#include "tests/support/program_run.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace Testing;
using namespace VqTest;

namespace {

class Program : public testing::Test
{
protected:
    /// Returns the exit code.
    int Start(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), ProgramPath("VQ"));
        const TProgramResult run = RunProgram(arguments, folder.Path());
        EXPECT_EQ(run.output, "");
        return run.exitCode;
    }

    /// Returns the workbench's value of the schedule.
    std::int64_t Solve(const TShop& shop, int objective) const
    {
        WriteExchangeFiles(shop, objective, folder.Path());
        EXPECT_EQ(Start({std::to_string(objective), "60"}), 0);
        const TSolverResult result = ReadResult(shop, folder.Path());
        EXPECT_TRUE(result.IsValid()) << result.errors;
        return result.IsValid() ? result.Value(objective) : -1;
    }

    /// The sequence file in short: "0.0: 1 2 0.1: 0".
    std::string Orders() const
    {
        std::istringstream file(folder.Read("_user.seq"));
        std::string orders;
        std::getline(file, orders);
        orders.clear();
        for (std::string key, value; file >> key >> value;)
            orders += (orders.empty() ? "" : " ") + value + (key == "Machine:" ? ":" : "");
        return orders;
    }

    TScratchFolder folder;
};

TShopJob Task(int time, int weight = 1, char status = 'A')
{
    return Job({{0, time, status}}, 0, 0, weight);
}

TEST_F(Program, WritesTheSequenceFile)
{
    const TShop shop{
        EEnvironment::SingleMachine, {}, {Job({{0, 4}}, 0, 10), Job({{0, 2}}, 0, 3), Job({{0, 3}}, 0, 5)}};
    EXPECT_EQ(Solve(shop, kObjectiveMaxTardiness), 0);
    EXPECT_EQ(folder.Read("_user.seq"), "Schedule:           General VQ Routine / Lmax\r\n"
                                        "  Machine:            0.0\r\n"
                                        "    Oper:               1\r\n"
                                        "    Oper:               2\r\n"
                                        "    Oper:               0\r\n");
}

TEST_F(Program, SolvesSmallShops)
{
    const TShopWorkcenter secondIsLate{.machines = {{}, {.release = 100}}};
    const TShopWorkcenter startsInAAndB{{{0, 'A'}, {0, 'B'}}, kChangeOver};
    const struct
    {
        const char* what;
        TShop shop;
        int objective;
        std::int64_t value;
        testing::Matcher<std::string> orders = testing::_;
    } cases[] = {
        {"flow shop",
         {EEnvironment::FlowShop, {}, {Job({{0, 5}, {1, 1}}), Job({{0, 1}, {1, 5}})}},
         kObjectiveMakespan,
         7,
         "1.0: 1 0 0.0: 1 0"},
        {"parallel machines", Shop({Parallel(2)}, {Task(3), Task(3), Task(2), Task(4)}), kObjectiveMakespan,
         6},
        {"a late machine stays idle", Shop({secondIsLate}, {Task(3), Task(3), Task(2)}), kObjectiveMakespan,
         8, testing::Not(testing::HasSubstr("0.1"))},
        {"setups", Shop({Parallel(1, kChangeOver)}, {Task(1), Task(1, 1, 'B'), Task(1), Task(1, 1, 'B')}),
         kObjectiveMakespan, 14},
        {"initial statuses", Shop({startsInAAndB}, {Task(2, 1, 'B'), Task(2, 1, 'B'), Task(2), Task(2)}),
         kObjectiveMakespan, 4},
        {"weights", Shop({}, {Task(3, 1), Task(2, 5), Task(2, 2)}), kObjectiveWeightedFlowTime, 25,
         "0.0: 1 2 0"},
        {"operations that take no time",
         Shop({Parallel(2), Parallel(2)}, {Job({{0, 0}, {1, 3}}), Job({{0, 0}, {1, 2}})}), kObjectiveMakespan,
         3},
        {"values in the millions", Shop({Parallel(2)}, std::vector(3, Task(100, 9999))),
         kObjectiveWeightedFlowTime, 3'999'600},
        {"unused workcenters", Shop({Parallel(2), Parallel(2)}, {Job({{2, 4}}), Job({{2, 1}})}),
         kObjectiveMakespan, 5},
        {"times beyond 999999",
         Shop({Parallel(2)}, {Job({{0, 3}}, 2'000'000, 2'000'003), Job({{0, 3}}, 2'000'000, 2'000'004),
                              Job({{0, 2}}, 2'000'000, 2'000'002), Job({{0, 4}}, 2'000'000, 2'000'005)}),
         kObjectiveMaxTardiness, 2},
        {"a first measure of 999999",
         Shop({Parallel(2)}, {Job({{0, 3}}, 999'992), Job({{0, 3}}, 999'992), Job({{0, 2}}, 999'992),
                              Job({{0, 2}}, 999'992), Job({{0, 2}}, 999'992)}),
         kObjectiveMakespan, 999'998},
        {"a job shop that starts after 999999",
         Shop({Parallel(1), Parallel(1), Parallel(1)}, {Job({{0, 3}, {1, 2}, {2, 2}}, 2'000'001, 2'000'009),
                                                        Job({{1, 4}, {0, 1}, {2, 3}}, 2'000'000, 2'000'007),
                                                        Job({{2, 2}, {0, 2}, {1, 2}}, 2'000'002, 2'000'008),
                                                        Job({{0, 1}, {2, 2}, {1, 5}}, 2'000'000, 2'000'006)}),
         kObjectiveMaxTardiness, 5, "2.0: 3 2 1 0 0.0: 3 0 1 2 1.0: 1 3 0 2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Solve(test.shop, test.objective), test.value);
        EXPECT_THAT(Orders(), test.orders);
    }
}

/// A workcenter of machines that are available at once, in these initial statuses.
TShopWorkcenter Machines(const std::string& statuses, std::vector<TShopSetup> setups = {})
{
    TShopWorkcenter workcenter{{}, std::move(setups)};
    for (const char status : statuses)
        workcenter.machines.push_back({0, status});
    return workcenter;
}

/// The setup times between every two of the statuses A, B and C.
std::vector<TShopSetup> AllSetups(int ab, int ac, int ba, int bc, int ca, int cb)
{
    return {{'A', 'B', ab}, {'A', 'C', ac}, {'B', 'A', ba}, {'B', 'C', bc}, {'C', 'A', ca}, {'C', 'B', cb}};
}

// Each shop is one where the named part of the run decides the result: without it, or with another rule in
// its place, the schedule comes out different. The results are those of the run as it stands.
TEST_F(Program, FollowsEachPartOfTheRun)
{
    using enum EEnvironment;
    const struct
    {
        const char* what;
        TShop shop;
        int objective;
        std::int64_t value;
        std::string orders;
    } cases[] = {
        {"a single machine sequenced for weighted tardiness with setups starts by looking ahead",
         {SingleMachine,
          {Machines("A", {{'A', 'B', 1}})},
          {Job({{0, 1}}), Job({{0, 1, 'B'}}), Job({{0, 1}}, 0, 2)}},
         kObjectiveWeightedTardiness,
         6,
         "0.0: 0 1 2"},
        {"a single machine with setups gets random swaps in its critical block",
         {SingleMachine,
          {Machines("A", {{'A', 'B', 1}})},
          {Job({{0, 2, 'B'}}, 0, 5), Job({{0, 1, 'B'}}, 0, 4), Job({{0, 1}}, 0, 4), Job({{0, 1}})}},
         kObjectiveMaxTardiness,
         1,
         "0.0: 3 2 1 0"},
        {"block moves go towards the front too",
         {SingleMachine, {Machines("A")}, {Job({{0, 1}}, 7), Job({{0, 1}}, 0, 9), Job({{0, 8}})}},
         kObjectiveFlowTime,
         20,
         "0.0: 1 2 0"},
        {"block moves towards the front with setups",
         {FlowShop,
          {Machines("A"), Machines("A", {{'C', 'B', 1}})},
          {Job({{0, 1}, {1, 1}}), Job({{0, 1}, {1, 1}}), Job({{0, 1}, {1, 2}})}},
         kObjectiveWeightedFlowTime,
         10,
         "0.0: 1 0 2 1.0: 1 0 2"},
        {"a block move needs an operation that ends a longer path",
         {FlowShop,
          {Machines("C", {{'A', 'C', 5}, {'C', 'A', 3}}), Machines("A", {{'A', 'C', 5}})},
          {Job({{0, 1}, {1, 1, 'C'}}), Job({{0, 1, 'C'}, {1, 1}}), Job({{0, 1, 'C'}, {1, 1}}, 0, 10)}},
         kObjectiveWeightedTardiness,
         15,
         "1.0: 1 0 2 0.0: 1 0 2"},
        {"parallel machines sequenced for makespan with setups get the beam search with swaps",
         {ParallelMachines,
          {Machines("BC", {{'A', 'B', 3}, {'A', 'C', 1}, {'B', 'A', 3}, {'B', 'C', 3}, {'C', 'A', 5}})},
          {Job({{0, 1}}), Job({{0, 1, 'B'}}), Job({{0, 1, 'C'}}), Job({{0, 1, 'B'}})}},
         kObjectiveMakespan,
         4,
         "0.0: 0 0.1: 2 1 3"},
        {"the beam keeps three partial schedules",
         {FlexibleFlowShop,
          {{{{10, 'A'}, {2, 'A'}}}, Machines("A")},
          {Job({{0, 10}, {1, 1}}, 0, 9), Job({{0, 1}, {1, 2}}), Job({{0, 1}, {1, 1}})}},
         kObjectiveMakespan,
         14,
         "1.0: 1 2 0 0.0: 2 0.1: 1 0"},
        {"the beam keeps three partial schedules with setups",
         {FlexibleJobShop,
          {Machines("AA"), Machines("C", {{'C', 'A', 1}})},
          {Job({{0, 1}}), Job({{0, 3}}), Job({{0, 1}, {1, 1}})}},
         kObjectiveMakespan,
         3,
         "1.0: 2 0.0: 2 0 0.1: 1"},
        {"for maximum tardiness a single machine is rated by the active-schedule rule",
         {FlowShop,
          {Machines("B", {{'B', 'A', 3}, {'C', 'A', 1}}), Machines("B", {{'B', 'A', 1}})},
          {Job({{0, 1, 'C'}, {1, 1}}, 0, 1), Job({{0, 1}, {1, 1}})}},
         kObjectiveMaxTardiness,
         4,
         "1.0: 0 1 0.0: 0 1"},
        {"the workcenter with the largest measure is fixed first, for maximum tardiness",
         {JobShop, {}, {Job({{0, 1}, {1, 1}}, 5), Job({{1, 1}}, 7), Job({{0, 3}}, 3, 1)}},
         kObjectiveMaxTardiness,
         8,
         "0.0: 0 2 1.0: 0 1"},
        {"the workcenter with the largest measure is fixed first, for weighted tardiness",
         {JobShop, {}, {Job({{1, 2}, {0, 1}}), Job({{1, 3}, {0, 1}}, 0, 0, 3)}},
         kObjectiveWeightedTardiness,
         18,
         "0.0: 1 0 1.0: 1 0"},
        {"a bottleneck whose measure leaves the value as it was keeps the measure's sequences",
         {FlexibleFlowShop,
          {Machines("C", {{'C', 'A', 1}}), Machines("AA", {{'A', 'C', 1}})},
          {Job({{0, 1}, {1, 1, 'C'}}), Job({{0, 1, 'B'}, {1, 1, 'B'}})}},
         kObjectiveMakespan,
         3,
         "1.0: 1 0 0.0: 1 0"},
        {"the run ends with a global re-optimisation",
         {FlowShop,
          {Machines("A", {{'B', 'C', 5}, {'C', 'B', 6}}), Machines("B", {{'A', 'B', 3}, {'B', 'A', 2}}),
           Machines("A")},
          {Job({{0, 1, 'C'}, {1, 1}, {2, 1}}), Job({{0, 1}, {1, 1, 'B'}, {2, 1}}, 0, 8),
           Job({{0, 1, 'B'}, {1, 1}, {2, 8}}, 0, 14)}},
         kObjectiveMaxTardiness,
         5,
         "2.0: 0 1 2 0.0: 0 1 2 1.0: 0 1 2"},
        {"parallel machines sequenced for maximum tardiness with setups get the plain beam search",
         {ParallelMachines,
          {Machines("BB", AllSetups(4, 2, 1, 4, 1, 2))},
          {Job({{0, 6, 'C'}}, 0, 6, 4), Job({{0, 4, 'B'}}, 0, 4, 3), Job({{0, 3, 'C'}}, 0, 3, 2)}},
         kObjectiveMaxTardiness,
         8,
         "0.0: 0 0.1: 1 2"},
        {"a single machine sequenced for maximum tardiness with setups starts from the measure's sequence",
         {FlowShop,
          {Machines("C", AllSetups(3, 3, 1, 2, 3, 3)), Machines("C", AllSetups(2, 2, 4, 3, 1, 1))},
          {Job({{0, 1, 'C'}, {1, 3, 'C'}}, 2, 6, 4), Job({{0, 3}, {1, 3, 'B'}}, 0, 8, 3),
           Job({{0, 6, 'C'}, {1, 6, 'B'}}, 2, 15, 5)}},
         kObjectiveMaxTardiness,
         10,
         "1.0: 1 0 2 0.0: 1 0 2"},
        {"a single machine sequenced for total flow time with setups starts by the smallest-due-start rule",
         {SingleMachine,
          {Machines("C", AllSetups(1, 1, 4, 2, 4, 2))},
          {Job({{0, 1, 'C'}}, 0, 1, 5), Job({{0, 6, 'B'}}, 0, 6, 2), Job({{0, 4, 'C'}}, 0, 5, 3)}},
         kObjectiveFlowTime,
         19,
         "0.0: 0 2 1"},
        {"parallel machines sequenced for total tardiness with setups get the plain beam search",
         {ParallelMachines,
          {Machines("AA", AllSetups(4, 2, 4, 2, 1, 2))},
          {Job({{0, 5}}, 0, 7, 3), Job({{0, 1}}, 0, 3, 5), Job({{0, 5, 'B'}}, 0, 5, 1)}},
         kObjectiveTardiness,
         4,
         "0.0: 1 0 0.1: 2"},
        {"parallel machines sequenced without setups get the plain beam search",
         {FlexibleFlowShop,
          {Machines("AA"), Machines("AA")},
          {Job({{0, 1}, {1, 6}}, 2, 11, 3), Job({{0, 4}, {1, 3}}, 2, 11, 2),
           Job({{0, 3}, {1, 6}}, 1, 11, 1)}},
         kObjectiveWeightedFlowTime,
         60,
         "0.0: 0 2 0.1: 1 1.0: 1 2 1.1: 0"},
        {"a single machine sequenced without setups starts from the measure's sequence",
         {SingleMachine,
          {Machines("A")},
          {Job({{0, 6}}, 1, 9, 4), Job({{0, 3}}, 2, 5, 4), Job({{0, 6}}, 4, 10, 2)}},
         kObjectiveFlowTime,
         33,
         "0.0: 0 1 2"},
        {"a single machine sequenced for total tardiness with setups starts by looking ahead, not from the "
         "measure",
         {FlexibleJobShop,
          {{{{2, 'B'}}, AllSetups(1, 3, 3, 1, 2, 1)},
           Machines("A", AllSetups(1, 3, 3, 3, 3, 2)),
           {{{2, 'C'}, {4, 'C'}}, AllSetups(3, 1, 4, 2, 4, 4)}},
          {Job({{0, 5}, {1, 3, 'C'}, {2, 3}}, 0, 13, 5), Job({{1, 6}, {0, 2, 'B'}}, 0, 10, 1),
           Job({{0, 3, 'C'}, {2, 4, 'B'}}, 0, 9, 2)}},
         kObjectiveTardiness,
         22,
         "2.0: 2 2.1: 0 1.0: 1 0 0.0: 2 1 0"},
        {"for makespan parallel machines are rated by the smallest-due-start rule",
         {FlexibleJobShop,
          {Machines("AB", AllSetups(3, 4, 2, 3, 3, 1)), Machines("B", AllSetups(2, 1, 2, 3, 2, 4))},
          {Job({{1, 5, 'C'}, {0, 1, 'C'}}, 2, 8, 2), Job({{0, 3, 'C'}, {1, 6, 'C'}}, 2, 12, 4)}},
         kObjectiveMakespan,
         16,
         "0.1: 1 0.0: 0 1.0: 0 1"},
        {"for a sum a single machine is rated by the look-ahead rule",
         {FlowShop,
          {Machines("A"), Machines("A"), Machines("A")},
          {Job({{0, 3}, {1, 2}, {2, 4}}, 0, 9, 2), Job({{0, 1}, {1, 6}, {2, 2}}, 0, 10, 1)}},
         kObjectiveFlowTime,
         22,
         "2.0: 1 0 0.0: 1 0 1.0: 1 0"},
        {"for a sum parallel machines are rated by the active-schedule rule",
         {FlexibleJobShop,
          {{{{3, 'A'}, {3, 'B'}}, AllSetups(2, 4, 2, 4, 1, 1)},
           {{{5, 'C'}, {2, 'A'}}, AllSetups(3, 2, 3, 1, 3, 2)},
           {{{6, 'A'}}, AllSetups(1, 3, 1, 2, 3, 3)}},
          {Job({{2, 4, 'C'}, {1, 1, 'C'}}, 0, 5, 2), Job({{0, 4}, {1, 1}, {2, 6, 'B'}}, 0, 11, 1)}},
         kObjectiveWeightedFlowTime,
         50,
         "1.1: 1 1.0: 0 0.0: 1 2.0: 0 1"},
        {"a re-optimisation must beat the best value found so far in its pass",
         {FlowShop,
          {Machines("A"), Machines("A"), Machines("A")},
          {Job({{0, 4}, {1, 1}, {2, 6}}, 0, 13, 2), Job({{0, 6}, {1, 1}, {2, 2}}, 0, 11, 3),
           Job({{0, 1}, {1, 6}, {2, 5}}, 0, 12, 3)}},
         kObjectiveMaxTardiness,
         7,
         "1.0: 0 2 1 0.0: 0 2 1 2.0: 0 1 2"},
        {"the beam completes each partial schedule by the active-schedule rule",
         {FlexibleFlowShop,
          {{{{6, 'A'}, {0, 'A'}}, {}}, {{{1, 'A'}}, {}}, {{{1, 'A'}, {5, 'A'}}, {}}},
          {Job({{0, 4}, {1, 3}, {2, 2}}, 0, 11, 3), Job({{0, 4}, {1, 6}, {2, 3}}, 0, 15, 3),
           Job({{0, 1}, {1, 1}, {2, 5}}, 0, 9, 3)}},
         kObjectiveMakespan,
         16,
         "2.0: 2 2.1: 1 0 1.0: 1 2 0 0.0: 2 0.1: 1 0"},
        {"the smallest-due-start rule counts the setup when it chooses a machine",
         {FlexibleFlowShop,
          {Machines("CB", AllSetups(4, 1, 1, 1, 2, 2)), Machines("BA", AllSetups(2, 2, 3, 2, 4, 3)),
           Machines("CAC", AllSetups(4, 3, 1, 3, 2, 3))},
          {Job({{0, 3}, {1, 2, 'B'}, {2, 2}}, 0, 7, 5),
           Job({{0, 5, 'C'}, {1, 4, 'B'}, {2, 1, 'C'}}, 0, 11, 4)}},
         kObjectiveMakespan,
         15,
         "2.0: 0 2.1: 1 1.0: 0 1.1: 1 0.0: 1 0.1: 0"},
        {"the beam branches only on operations whose head is below the earliest completion",
         {ParallelMachines,
          {Machines("BC", AllSetups(3, 4, 4, 2, 1, 1))},
          {Job({{0, 1}}, 0, 1), Job({{0, 1, 'B'}}, 1, 2)}},
         kObjectiveWeightedFlowTime,
         8,
         "0.0: 0 0.1: 1"},
        {"random block swaps keep only a strictly better sequence",
         {SingleMachine,
          {Machines("A", AllSetups(1, 2, 2, 1, 2, 2))},
          {Job({{0, 1}}, 3, 5), Job({{0, 1, 'B'}}, 0, 3), Job({{0, 3}}, 0, 4), Job({{0, 2}}, 0, 6)}},
         kObjectiveMaxTardiness,
         4,
         "0.0: 2 1 0 3"},
        {"the beam's swaps after each completion keep only a strictly better sequence",
         {ParallelMachines,
          {Machines("BA", {{'A', 'B', 2}, {'B', 'A', 3}})},
          {Job({{0, 3}}, 0, 3), Job({{0, 5, 'B'}}), Job({{0, 2, 'B'}}, 0, 2), Job({{0, 3}}, 0, 3),
           Job({{0, 1, 'B'}})}},
         kObjectiveMakespan,
         10,
         "0.0: 3 0 0.1: 4 2 1"},
        {"a block move needs an operation whose path to a sink is strictly longer",
         {JobShop,
          {{{{3, 'A'}}}, {{{2, 'A'}}}, {{{4, 'A'}}}},
          {Job({{1, 3}, {0, 4}, {2, 3}}, 0, 10), Job({{0, 1}, {2, 5}, {1, 2}}, 0, 9),
           Job({{0, 3}, {1, 4}, {2, 3}}, 0, 12)}},
         kObjectiveMakespan,
         18,
         "1.0: 0 1 2 0.0: 1 2 0 2.0: 1 0 2"},
        {"a block move needs an operation whose longer path to a sink is a longest path",
         {JobShop, {}, {Job({{0, 4}, {1, 3}}), Job({{0, 2}, {2, 3}}), Job({{0, 1}, {1, 1}, {2, 2}})}},
         kObjectiveMakespan,
         11,
         "1.0: 2 0 2.0: 1 2 0.0: 1 0 2"},
        {"random block swaps change the best sequence so far, not the one tried last",
         {SingleMachine,
          {{{{2, 'B'}}, AllSetups(2, 3, 0, 3, 0, 4)}},
          {Job({{0, 5}}, 0, 5), Job({{0, 5, 'B'}}, 0, 7), Job({{0, 3, 'C'}}, 0, 8), Job({{0, 3, 'C'}}, 0, 8),
           Job({{0, 5, 'C'}}, 0, 1)}},
         kObjectiveFlowTime,
         84,
         "0.0: 1 0 2 3 4"},
        {"the look-ahead raises only the completions of the jobs that the operation leads to",
         {JobShop,
          {},
          {Job({{0, 3}}, 0, 5, 4), Job({{1, 5}, {0, 1}}, 0, 12, 1), Job({{1, 3}, {0, 4}}, 4, 1, 4)}},
         kObjectiveWeightedTardiness,
         41,
         "0.0: 0 2 1 1.0: 2 1"},
        {"the beam's swaps after a kept one draw from the operations that are critical then",
         {FlexibleFlowShop,
          {Machines("BAC", AllSetups(2, 0, 1, 1, 2, 2)), Machines("B", AllSetups(0, 0, 2, 0, 0, 2))},
          {Job({{0, 3, 'C'}, {1, 1}}, 0, 9), Job({{0, 1, 'B'}, {1, 3, 'C'}}, 0, 5),
           Job({{0, 1}, {1, 2, 'C'}}, 0, 6), Job({{0, 5, 'C'}, {1, 4, 'C'}}, 0, 2)}},
         kObjectiveFlowTime,
         25,
         "0.0: 1 3 0.1: 2 0.2: 0 1.0: 2 0 1 3"},
        {"the look-ahead on operations that take no time counts setups when any workcenter has them",
         {JobShop,
          {Machines("A", AllSetups(5, 5, 0, 0, 0, 4)), Machines("B", AllSetups(4, 0, 0, 0, 5, 5))},
          {Job({{0, 0, 'C'}, {1, 3, 'B'}}, 0, 5), Job({{1, 3}}, 0, 7), Job({{0, 0, 'C'}}, 1, 3),
           Job({{0, 0, 'C'}}, 0, 2)}},
         kObjectiveTardiness,
         12,
         "1.0: 1 0 0.0: 0 3 2"},
        {"the look-ahead leaves a job's completion where it is when the operation would end the job sooner",
         {JobShop,
          {Machines("B", {{'A', 'B', 1}, {'B', 'A', 0}, {'B', 'C', 4}, {'C', 'A', 2}, {'C', 'B', 0}}),
           Machines("B", {{'A', 'B', 0}, {'A', 'C', 3}, {'B', 'A', 2}, {'C', 'A', 2}, {'C', 'B', 1}}),
           Machines("B", {{'A', 'B', 2}, {'B', 'A', 4}, {'B', 'C', 1}, {'C', 'A', 0}})},
          {Job({{0, 0}}, 3, 7), Job({{0, 1}, {2, 0}}, 0, 1, 2)}},
         kObjectiveWeightedTardiness,
         8,
         "0.0: 1 0 2.0: 1"},
        {"the look-ahead counts no setups where the operations take time and need none between them",
         {JobShop,
          {Machines("B", {{'A', 'B', 4}, {'A', 'C', 2}, {'B', 'A', 4}, {'B', 'C', 4}, {'C', 'A', 1}}),
           Machines("A", {{'A', 'B', 3}, {'B', 'C', 1}, {'C', 'A', 3}, {'C', 'B', 4}})},
          {Job({{1, 0, 'B'}, {0, 5, 'C'}}, 2, 4, 3), Job({{0, 1}}, 0, 4, 2), Job({{0, 3}}, 0, 8),
           Job({{1, 3, 'B'}}, 0, 7, 2)}},
         kObjectiveTardiness,
         13,
         "1.0: 0 3 0.0: 1 2 0"},
        {"the list scheduler times the release graph anew after a placement when the rule asks for it",
         {JobShop, {}, {Job({{0, 3}, {1, 6}}, 0, 2), Job({{1, 1}, {0, 3}}), Job({{0, 5}, {1, 0}}, 0, 8)}},
         kObjectiveFlowTime,
         30,
         "0.0: 2 0 1 1.0: 1 2 0"},
        {"the list scheduler leaves the release graph's times as they are when the rule does not ask",
         {JobShop,
          {},
          {Job({{0, 2}, {1, 0}}, 3, 9), Job({{1, 0}, {0, 2}}, 0, 5), Job({{1, 3}, {0, 1}}, 0, 4),
           Job({{0, 5}, {1, 3}}, 0, 12)}},
         kObjectiveMakespan,
         10,
         "1.0: 1 2 3 0 0.0: 1 3 2 0"},
        {"block moves pass over an operation that starts with the moved one, as one that takes no time may",
         {SingleMachine, {}, {Job({{0, 0}}, 1, 3), Job({{0, 2}}, 0, 6)}},
         kObjectiveMakespan,
         3,
         "0.0: 0 1"},
        {"block moves compare where the operations start, not how far they lie from the sinks",
         {FlowShop,
          {Machines("B", {{'B', 'A', 4}, {'C', 'A', 5}})},
          {Job({{0, 0, 'C'}, {1, 3}}, 0, 7), Job({{0, 0}, {1, 5}}, 0, 2, 3)}},
         kObjectiveWeightedFlowTime,
         39,
         "1.0: 1 0 0.0: 1 0"},
        {"the beam replays a partial schedule without timing the release graph anew",
         {FlexibleJobShop,
          {Machines("A"), {{{0, 'A'}, {6, 'A'}}}},
          {Job({{1, 1}, {0, 0}}, 0, 5, 5), Job({{0, 1}, {1, 2}}, 3, 7, 4), Job({{1, 1}, {0, 3}}, 0, 8, 5),
           Job({{0, 1}, {1, 5}}, 4, 8, 4), Job({{0, 1}, {1, 1}}, 3, 3, 1)}},
         kObjectiveWeightedTardiness,
         19,
         "1.0: 2 0 1 3 1.1: 4 0.0: 0 1 3 2 4"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WriteExchangeFiles(test.shop, test.objective, folder.Path());
        ASSERT_EQ(Vq::Run(*Vq::FindStrategy(test.objective), folder.Path()), 0);
        const TSolverResult result = ReadResult(test.shop, folder.Path());
        ASSERT_TRUE(result.IsValid()) << result.errors;
        EXPECT_EQ(result.Value(test.objective), test.value);
        EXPECT_EQ(Orders(), test.orders);
    }
}

TEST_F(Program, ReturnsEveryJobOfALongSequence)
{
    // With the bottleneck elsewhere the long sequence needs no search, which keeps the test quick.
    TShop shop{.jobs = std::vector(250, Task(1))};
    shop.jobs.push_back(Job({{1, 300}}));
    EXPECT_EQ(Solve(shop, kObjectiveMakespan), 300);
}

TEST_F(Program, FailsSilentlyAndWritesNothing)
{
    WriteShop(folder, Shop({}, {Task(1)}));
    EXPECT_EQ(Start({}), 1);
    for (const char* code : {"3", "0", "8", "x"})
        EXPECT_EQ(Start({code, "60"}), 1) << code;
    std::filesystem::remove(folder.Path() / "_user.job");
    EXPECT_EQ(Start({"1", "60"}), 1);
    EXPECT_FALSE(folder.Has("_user.seq"));
}

class ProgramInEnvironment : public Program, public testing::WithParamInterface<int>
{};

TEST_P(ProgramInEnvironment, GivesValidAndRepeatableSchedules)
{
    const std::pair<int, std::string> objectives[] = {{1, "Cmax"},   {2, "Lmax"},    {4, "sum(C)"},
                                                      {5, "sum(T)"}, {6, "sum(wC)"}, {7, "sum(wT)"}};
    unsigned seed = 100 * GetParam();
    for (const auto& [objective, name] : objectives) {
        for (const bool setups : {false, true}) {
            SCOPED_TRACE(name + (setups ? " with setups" : ""));
            TShop shop = RandomShop({.environment = static_cast<EEnvironment>(GetParam()),
                                     .seed = ++seed,
                                     .releases = true,
                                     .availabilityDates = true,
                                     .setups = setups,
                                     .partialRoutes = true});
            shop.jobs[1].route.front().time = shop.jobs[4].route.back().time = 0;

            // Starting the program takes longer than solving, so most runs call the library.
            WriteExchangeFiles(shop, objective, folder.Path());
            ASSERT_EQ(Vq::Run(*Vq::FindStrategy(objective), folder.Path()), 0);
            const TSolverResult result = ReadResult(shop, folder.Path());
            ASSERT_TRUE(result.IsValid()) << result.errors;
            EXPECT_EQ(result.schedules[0].name, "General VQ Routine / " + name);

            const std::string first = folder.Read("_user.seq");
            if (setups && objective == kObjectiveMakespan)
                Solve(shop, objective);
            else
                Vq::Run(*Vq::FindStrategy(objective), folder.Path());
            EXPECT_EQ(folder.Read("_user.seq"), first);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ProgramInEnvironment, testing::Range(0, 6));

} // namespace
