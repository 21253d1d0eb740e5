#include "plugins/vq/dispatch_rules.h"
#include "tests/plugins/vq/shop_fixture.h"
#include "tests/support/finished_within.h"

#include <gtest/gtest.h>

using namespace Vq;
using namespace VqTest;

namespace {

struct TCase
{
    const char* what;
    TDispatchRule rule;
    TShopWorkcenter workcenter;
    std::vector<TShopJob> jobs;
    const char* sequences;
};

TShopJob Task(int time, int release, int due, int weight = 1, char status = 'A')
{
    return Job({{0, time, status}}, release, due, weight);
}

TEST(DispatchRules, BuildTheExpectedSequences)
{
    const TShopWorkcenter one = Parallel(1);
    const TShopWorkcenter late{.machines = {{.release = 5}}};
    const TShopWorkcenter lateAndEarly{.machines = {{.release = 5}, {}}};
    const TShopWorkcenter startsInAAndB{{{0, 'A'}, {0, 'B'}}, kChangeOver};
    const std::vector<TShopJob> staggered{Task(2, 0, 20), Task(1, 1, 10), Task(1, 3, 1)};
    const TCase cases[] = {
        {"the smallest due start waits for the urgent job", SmallestDueStartRule, one, staggered,
         "Machine 00001: 3, 2, 1\n"},
        {"an active schedule does not", ActiveScheduleRule, one, staggered, "Machine 00001: 2, 3, 1\n"},
        {"the first of equals wins",
         SmallestDueStartRule,
         Parallel(2),
         {Task(2, 0, 5), Task(2, 0, 5)},
         "Machine 00001: 1\nMachine 00002: 2\n"},
        {"a late machine is passed over",
         SmallestDueStartRule,
         lateAndEarly,
         {Task(2, 0, 0), Task(2, 0, 0)},
         "Machine 00002: 1, 2\n"},
        {"setups choose the machine",
         ActiveScheduleRule,
         startsInAAndB,
         {Task(2, 0, 0, 1, 'B'), Task(2, 0, 0)},
         "Machine 00002: 1\nMachine 00001: 2\n"},
        {"the largest score goes first",
         LookAheadRule,
         late,
         {Task(2, 0, 0, 1), Task(2, 0, 0, 3)},
         "Machine 00001: 2, 1\n"},
        {"equal scores go by due start",
         LookAheadRule,
         one,
         {Task(2, 0, 90), Task(2, 0, 80), Task(2, 0, 80)},
         "Machine 00001: 2, 3, 1\n"},
        {"a later arrival is dropped",
         LookAheadRule,
         one,
         {Task(9, 1, 90), Task(2, 2, 80)},
         "Machine 00001: 1, 2\n"},
        {"but not when it was listed first",
         LookAheadRule,
         one,
         {Task(2, 2, 80), Task(9, 1, 90)},
         "Machine 00001: 1, 2\n"},
        {"unless the other fits in before it",
         LookAheadRule,
         one,
         {Task(2, 5, 80), Task(2, 1, 90)},
         "Machine 00001: 2, 1\n"},
    };
    for (const TCase& test : cases) {
        const TLoadedShop shop(Shop({test.workcenter}, test.jobs));
        TTool tool = shop.Tool(0);
        tool.Schedule(test.rule);
        EXPECT_EQ(tool.Sequences().ResultText(), test.sequences) << test.what;
    }
}

TEST(DispatchRules, TheLookAheadScoreIsSmoothAtTheDueDate)
{
    EXPECT_DOUBLE_EQ(LookAheadScore({{5, 5, 5}, {8, 5, 4}, {2, 3, 1}, {}}), 2 * 4 + 3 + std::exp(-1));
}

/// Jobs of three unit operations each, the middle one on the first workcenter, between the second and the
/// third, the odd jobs coming from the second and the even ones from the third. With each of those two
/// machines fixed in the order of the jobs, every job leads through the machine that it goes on to, to each
/// later job that comes from there: the tool's graph joins each job's operation on the first workcenter to
/// those of the later jobs an odd number of places on. More than 2^40 paths start at the first job's, far
/// too many to walk one by one, so the look-ahead must reckon a candidate's paths in one pass.
TEST(DispatchRules, TheLookAheadCopesWithAstronomicallyManyPaths)
{
    constexpr int kJobs = 59;
    std::vector<TShopJob> jobs;
    TSequence second(2);
    TSequence third(3);
    std::string first = "Machine 00001: 2";
    for (int job = 1; job <= kJobs; ++job) {
        const bool odd = job % 2 == 1;
        jobs.push_back(Job({{odd ? 1 : 2, 1}, {0, 1}, {odd ? 2 : 1, 1}}));
        const int before = 3 * job - 2;
        (odd ? second : third).Append(before);
        (odd ? third : second).Append(before + 2);
        if (job > 1)
            first += ", " + std::to_string(before + 1);
    }
    TLoadedShop shop(Shop({Parallel(1), Parallel(1), Parallel(1)}, jobs));
    ASSERT_TRUE(shop.problem.Fix(second));
    ASSERT_TRUE(shop.problem.Fix(third));
    TTool tool = shop.Tool(0);
    // The first job reaches the 58th along the third machine: its own time, 57 steps along that machine and
    // the 58th job's first operation.
    EXPECT_EQ(tool.Work().ArcLength(2, 3 * 58 - 1), 59);

    Testing::FinishedWithin(4, [&] {
        tool.Schedule(LookAheadRule);
        return 0;
    });
    // Each job's operation follows the one before, and all operations make one chain.
    EXPECT_EQ(tool.Sequences().ResultText(), first + "\n");
    EXPECT_EQ(tool.Evaluate(), 3 * kJobs);
}

} // namespace
