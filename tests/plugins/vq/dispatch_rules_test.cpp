#include "plugins/vq/dispatch_rules.h"
#include "tests/plugins/vq/shop_fixture.h"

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

} // namespace
