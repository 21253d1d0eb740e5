#include "tests/plugins/quarry/quarry_run.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using namespace Testing;
using TShopOptions = TRandomShopOptions;

class QuarrySearch : public TQuarryRun
{
protected:
    std::string MachineOrders() const { return Testing::MachineOrders(m_folder.Read("_user.seq")); }
};

// Runs on which the search's rules decide the result: other critical pairs, another move, another test of
// acceptance, another temperature, another very large step or another end of the run each change some of
// these values and schedules. The makespan of the flow shop depends on how near the recent best the walk
// counts itself; the job shop with no time at all on its single descent and walk; the four-second runs go
// through very large steps, and the last of them falls back on the critical pairs of all late jobs. The job
// files carry the shop's weights whatever the objective, which total tardiness and the makespan must ignore.
// The values are those of today's runs; an independent scoring of each schedule agrees with them.
TEST_F(QuarrySearch, KeepsTheResultsOfItsRuns)
{
    struct TCase
    {
        TShopOptions shop;
        int objective;
        int seconds; ///< of the stepped clock
        std::int64_t value;
        const char* orders; ///< the job numbers of each machine, machines apart by " / "
    };
    const TCase cases[] = {
        {TShopOptions{.environment = EEnvironment::FlowShop, .seed = 1, .jobs = 8, .workcenters = 4}, 1, 1,
         109, "1 7 5 3 6 4 0 2 / 7 1 5 3 6 4 0 2 / 7 1 5 3 6 4 0 2 / 7 5 3 6 1 4 0 2"},
        {TShopOptions{.seed = 10, .jobs = 7, .workcenters = 3}, 1, 0, 85,
         "1 5 2 4 3 6 0 / 4 0 2 5 6 1 3 / 5 4 3 6 1 0 2"},
        {TShopOptions{.environment = EEnvironment::FlowShop, .seed = 7, .jobs = 10, .workcenters = 4}, 5, 2,
         272, "9 7 0 5 4 2 8 6 1 3 / 9 7 0 5 4 2 8 6 1 3 / 9 7 0 5 4 2 6 8 1 3 / 9 7 0 5 4 2 6 8 1 3"},
        {TShopOptions{.seed = 39, .jobs = 10, .workcenters = 5, .releases = true}, 7, 4, 782,
         "8 6 2 7 3 9 4 1 0 5 / 8 7 0 5 2 6 9 3 4 1 / 6 7 8 9 2 3 0 4 5 1 / 6 2 8 1 4 9 7 3 0 5 / 2 6 7 8 3 "
         "5 4 9 0 1"},
        {TShopOptions{.seed = 23, .jobs = 9, .workcenters = 5}, 6, 4, 1373,
         "1 6 0 4 8 7 3 5 2 / 2 8 6 0 1 4 7 3 5 / 0 4 7 8 1 6 3 5 2 / 6 0 4 7 8 2 1 3 5 / 8 5 0 4 6 3 1 7 2"},
    };
    m_weightsInFiles = true;
    for (const TCase& expected : cases) {
        SCOPED_TRACE(testing::Message()
                     << (expected.shop.environment == EEnvironment::FlowShop ? "flow shop " : "job shop ")
                     << expected.shop.jobs << " x " << expected.shop.workcenters << ", seed "
                     << expected.shop.seed << ", objective " << expected.objective);
        const std::string output = Solve(RandomShop(expected.shop), expected.objective, expected.seconds);
        EXPECT_EQ(m_result.Value(expected.objective), expected.value);
        EXPECT_EQ(LastValue(output), expected.value);
        EXPECT_EQ(MachineOrders(), expected.orders);
    }
}

// The clock gains a second whenever it is read. The generator's state after a run tells how far it went.
TEST_F(QuarrySearch, EndsByItsTimeLimit)
{
    m_clockStep = std::chrono::seconds(1);
    const TShop shop = RandomShop({.jobs = 7, .workcenters = 3});
    const std::string sixty = Solve(shop, kObjectiveMakespan, 60);
    const std::int32_t afterSixty = m_randomState;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"1"}, std::vector<std::string>{}}) {
        EXPECT_EQ(Solve(shop, kObjectiveMakespan, arguments), sixty);
        EXPECT_EQ(m_randomState, afterSixty);
    }
    for (const int seconds : {59, 61}) {
        Solve(shop, kObjectiveMakespan, seconds);
        EXPECT_NE(m_randomState, afterSixty) << seconds;
    }

    // A limit of 0 allows a single iteration. A limit of one second, after one second, has not yet been
    // exceeded, so a second iteration follows.
    Solve(shop, kObjectiveMakespan, 0);
    const std::int32_t afterOneIteration = m_randomState;
    Solve(shop, kObjectiveMakespan, 1);
    EXPECT_NE(m_randomState, afterOneIteration);
}

} // namespace
