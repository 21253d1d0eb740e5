#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/doc_smart.h"
#include "tests/support/app/workbench.h"

#include <QAction>
#include <QMenu>

using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr unsigned Rule(ERule rule)
{
    return ID_RULE_FIRST + unsigned(rule);
}

template <class TList>
std::string Names(const TList& list)
{
    std::string names;
    for (const TID* object : list)
        names += object->m_name.Str() + ' ';
    return names;
}

class ScheduleCommands : public TWorkbenchTest
{
protected:
    ScheduleCommands() { OpenShopS(); }

    /// Enters another order on both machines and stores it in the place of "EDD".
    void ChangeEddByHand()
    {
        m_boxes.Answer(IDOK);
        const TDialogScript script([](TDialogDriver& manual) {
            manual.Type(IDC_SCHEDULE, "EDD");
            manual.Type(IDC_SEQUENCE, "J1;J2;J3");
            manual.Click(IDC_NEXT);
            manual.Type(IDC_SEQUENCE, "J1;J2;J3");
            manual.Click(IDOK);
        });
        Command(ID_MANUAL_ENTRY);
    }
};

TEST_F(ScheduleCommands, ARuleRunTwiceGivesOneSchedule)
{
    Command(Rule(ERule::EDD));
    Command(Rule(ERule::EDD));
    ASSERT_THAT(ScheduleNames(), ElementsAre("EDD"));
    EXPECT_EQ(ActiveSchedule()->m_values[kMakespan], 18);
    EXPECT_EQ(Title(kGanttChart), "Gantt Chart - Seqs (EDD)");
    EXPECT_EQ(Title(kLogBook), "Log Book - Seqs *");
}

TEST_F(ScheduleCommands, ANameConflictIsResolvedAsTheUserSays)
{
    Command(Rule(ERule::EDD));
    ChangeEddByHand();
    const TTime byHand = ActiveSchedule()->m_values[kTotalFlowTime];
    const auto runAgain = [](int answer) {
        const TDialogScript script(Clicking(answer));
        Command(Rule(ERule::EDD));
    };

    runAgain(IDCANCEL);
    EXPECT_THAT(ScheduleNames(), ElementsAre("EDD"));
    EXPECT_EQ(ActiveSchedule()->m_values[kTotalFlowTime], byHand);

    runAgain(IDNO);
    EXPECT_THAT(ScheduleNames(), ElementsAre("EDD"));
    EXPECT_NE(ActiveSchedule()->m_values[kTotalFlowTime], byHand);

    ChangeEddByHand();
    runAgain(IDOK);
    EXPECT_THAT(ScheduleNames(), ElementsAre("EDD", "EDE"));
    EXPECT_EQ(ActiveSchedule(), Schedules()[1]);
}

TEST_F(ScheduleCommands, ManualEntryWithoutAScheduleStartsFromEmptySequences)
{
    {
        const TDialogScript cancel(Clicking(IDCANCEL));
        Command(ID_MANUAL_ENTRY);
        EXPECT_TRUE(Schedules().IsEmpty());
    }

    const TDialogScript script([](TDialogDriver& manual) {
        EXPECT_EQ(manual.Text(IDC_SCHEDULE), "Manual");
        EXPECT_EQ(manual.Text(IDC_SEQUENCE), "");
        manual.Type(IDC_SEQUENCE, "J3;J1;J2");
        manual.Click(IDC_NEXT);
        EXPECT_EQ(manual.Text(IDC_SEQUENCE), "");
        manual.Type(IDC_SEQUENCE, "J3;J1;J2");
        manual.Click(IDOK);
    });
    Command(ID_MANUAL_ENTRY);
    ASSERT_THAT(ScheduleNames(), ElementsAre("Manual"));
    EXPECT_EQ(ActiveSchedule(), Schedules()[0]);
    EXPECT_TRUE(App().GetDocument(kSequence)->IsModified());
}

TEST_F(ScheduleCommands, AtcsIsNamedAfterItsParameters)
{
    TDialogScript script(Clicking(IDCANCEL));
    script.Then([](TDialogDriver& parameters) {
        parameters.Type(IDC_K1, "2");
        parameters.Type(IDC_K2, "0.5");
        parameters.Click(IDOK);
    });
    Command(Rule(ERule::ATCS));
    Command(Rule(ERule::ATCS));
    EXPECT_THAT(ScheduleNames(), ElementsAre("ATCS (2,0.5)"));
    EXPECT_EQ(AtcsParameters().k2, 0.5);
}

TEST_F(ScheduleCommands, DeletingActivatesTheNeighbourInTheLogBookAndSparesTheLastSchedule)
{
    for (const ERule rule : {ERule::SPT, ERule::CR, ERule::LPT})
        Command(Rule(rule));
    Command(kLogBook, ID_SCHEDULE_COPY);
    Command(ID_LOG_FIRST + 1);
    ASSERT_THAT(ScheduleNames(), ElementsAre("SPT", "CR", "LPT", "LPU"));
    EXPECT_TRUE(FindAction(ID_LOG_FIRST + 1)->isChecked());

    const TDialogScript script([](TDialogDriver& confirm) {
        confirm.SetCheck(IDC_STOP_ASKING, true);
        confirm.Click(IDYES);
    });
    Command(ID_SCHEDULE_DELETE);
    EXPECT_EQ(ActiveSchedule()->m_name, "LPT");
    Command(ID_LOG_FIRST);
    Command(ID_SCHEDULE_DELETE);
    EXPECT_EQ(ActiveSchedule()->m_name, "LPU");
    Command(ID_SCHEDULE_DELETE);
    EXPECT_FALSE(App().SendCommand(ID_SCHEDULE_DELETE));
    EXPECT_THAT(ScheduleNames(), ElementsAre("LPT"));
    EXPECT_EQ(App().GetUserInt("View", "Confirm"), kConfirmCrucial);
}

TEST_F(ScheduleCommands, JobsAreSortedAsChosenAndTheChoiceIsKept)
{
    const std::pair<unsigned, const char*> cases[] = {{ID_JOB_SORT_NONE, "J1 J2 J3 "},
                                                      {ID_JOB_SORT_TIME, "J2 J3 J1 "},
                                                      {ID_JOB_SORT_RELEASE, "J1 J2 J3 "},
                                                      {ID_JOB_SORT_WEIGHT, "J2 J3 J1 "},
                                                      {ID_JOB_SORT_DUE, "J2 J1 J3 "}};
    for (const auto& [command, order] : cases) {
        Command(kJobPool, command);
        EXPECT_EQ(Names(App().GetSortedJobs()), order) << command;
    }
    Restart();
    OpenShopS();
    EXPECT_TRUE(FindAction(ID_JOB_SORT_DUE)->isChecked());

    Jobs()[2]->m_due = 7;
    App().UpdateData(kJobPool, true);
    EXPECT_EQ(Names(App().GetSortedJobs()), "J2 J3 J1 ");
}

TEST_F(ScheduleCommands, SchedulesAreSortedByAnObjective)
{
    for (const ERule rule : {ERule::SPT, ERule::EDD, ERule::LPT, ERule::FCFS})
        Command(Rule(rule));
    EXPECT_EQ(Names(App().GetSortedSchedules()), "EDD FCFS LPT SPT ");
    Command(kObjectiveChart, ID_SCHEDULE_SORT_LAST);
    EXPECT_NE(Names(App().GetSortedSchedules()), "EDD FCFS LPT SPT ");
    const auto isSorted = [] {
        return std::ranges::is_sorted(App().GetSortedSchedules(), {}, [](const TSchedule* schedule) {
            return schedule->m_values[kTotalWeightedTardiness];
        });
    };
    EXPECT_TRUE(isSorted());
    // Weighted sums of legal shops pass 32 bits: 2^32 sorts after the others, not first as 0.
    Schedules()[0]->m_values[kTotalWeightedTardiness] = TTime(1) << 32;
    Command(Rule(ERule::WSPT));
    EXPECT_EQ(App().GetSortedSchedules()[4], Schedules()[0]);
    EXPECT_TRUE(isSorted());
    EXPECT_EQ(FindAction(ID_SCHEDULE_SORT_LAST)->statusTip(), "Sort schedules by Total Weighted Tardiness");
}

TEST_F(ScheduleCommands, TheLogMenuNamesTheLogBookAndListsTheSchedulesInTheirOwnOrder)
{
    for (const ERule rule : {ERule::SPT, ERule::EDD, ERule::LPT})
        Command(Rule(rule));
    Command(kLogBook, ID_SCHEDULE_SORT_NAME);
    Command(ID_LOG_FIRST + 1);

    const auto& log = dynamic_cast<const QMenu&>(*FindAction(ID_LOG_FIRST)->parent());
    std::string items;
    for (const QAction* item : log.actions())
        items += item->isSeparator() ? "|" : item->text().toStdString() + (item->isChecked() ? "* " : " ");
    EXPECT_EQ(items, "&Log Book* |&SPT &EDD* L&PT ");
}

TEST_F(ScheduleCommands, GenericNamesReachMachinesAndOperations)
{
    OpenExample("machine_shop.seq");
    const TTime makespan = ActiveSchedule()->m_values[kMakespan];
    App().SendCommand(ID_TOOLS_GENERIC_NAMES);
    EXPECT_EQ(Names(Workcenters()[1]->m_machines), "W02.01 W02.02 ");
    EXPECT_EQ(Jobs()[0]->m_name, "J01");
    EXPECT_EQ(Jobs()[0]->m_route[1]->m_workcenterName, "W02");

    Command(ID_WORKSPACE_SAVE);
    Restart();
    App().OpenWorkspace(m_folder.PathOf("machine_shop.seq").c_str(), true);
    EXPECT_THAT(m_boxes.Take(), ElementsAre());
    ASSERT_TRUE(ActiveSchedule());
    EXPECT_EQ(ActiveSchedule()->m_values[kMakespan], makespan);
}

TEST_F(ScheduleCommands, GenericNamesNeverGiveAJobTwoOperationsOnOneWorkcenter)
{
    Jobs()[0]->AddOperation("W01", 50);
    TDialogScript script(Clicking(IDCANCEL));
    script.Then(Clicking(IDOK));
    App().SendCommand(ID_TOOLS_GENERIC_NAMES);
    EXPECT_EQ(Names(Workcenters()), "W1 W2 ");
    App().SendCommand(ID_TOOLS_GENERIC_NAMES);
    EXPECT_EQ(Names(Workcenters()), "W01 W02 ");
    EXPECT_EQ(Jobs()[0]->GetTotalProcessingTime(), 7);
}

} // namespace
