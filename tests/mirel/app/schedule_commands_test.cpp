#include "tests/support/app/workbench.h"

using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr unsigned kEdd = ID_RULE_FIRST + unsigned(ERule::EDD);

using ScheduleCommands = TWorkbenchTest;

TEST_F(ScheduleCommands, ARuleRunTwiceGivesOneSchedule)
{
    OpenShopS();
    Command(kEdd);
    Command(kEdd);
    ASSERT_THAT(ScheduleNames(), ElementsAre("EDD"));
    EXPECT_EQ(ActiveSchedule()->m_values[kMakespan], 18);
    EXPECT_EQ(Title(kGanttChart), "Gantt Chart - Seqs (EDD)");
    EXPECT_EQ(Title(kLogBook), "Log Book - Seqs *");
}

} // namespace
