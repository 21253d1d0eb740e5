#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_add_wkc.h"
#include "mirel/app/dialogs/dlg_setup.h"

namespace Testing {
namespace {

class WorkcenterDialog : public TDialogTest
{
protected:
    /// Renames the first workcenter; the steps answer the questions that follow.
    static void Rename(const char* name, std::initializer_list<TDialogStep> answers)
    {
        TDialogScript script([name](TDialogDriver& workcenter) {
            workcenter.Type(IDC_WORKCENTER, name);
            workcenter.Click(IDOK);
        });
        for (const TDialogStep& answer : answers)
            script.Then(answer);
        TWorkcenterArray selection;
        selection.Add(Workcenters()[0]);
        App().EditWorkcenters(selection);
    }
};

using SetupDialog = TDialogTest;

constexpr int Cell(char from, char to)
{
    return IDC_FIRST_CELL + StatusIndex(from) * kStatusCount + StatusIndex(to);
}

TEST_F(WorkcenterDialog, NeedsAMachineAndRaisesTheStatus)
{
    CDlgAddWkc dialog;
    RunModal(dialog, [&](TDialogDriver& workcenter) {
        workcenter.Type(IDC_MACHINE_COUNT, "0");
        workcenter.Type(IDC_STATUS, "z");
        workcenter.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{"Enter a positive integer."});
        EXPECT_EQ(workcenter.FocusId(), IDC_MACHINE_COUNT);
        workcenter.Press(Qt::Key_Up);
        workcenter.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(dialog.m_id.m_name, dialog.m_count, dialog.m_status), std::tuple("W001", 2, "Z"));
}

TEST_F(WorkcenterDialog, SeveralKeepTheirNamesAndSetups)
{
    MakeShop(EShopType::Job, 2);
    Workcenters()[0]->m_setups.SetAtGrow(0, 1, 2);
    Workcenters()[1]->m_setups.SetAtGrow(1, 0, 3);
    Workcenters()[1]->m_status = 'C';
    const TDialogScript script([](TDialogDriver& workcenter) {
        workcenter.Type(IDC_RELEASE, "6");
        // Their matrices differ, so the grid shows none, and OK on it as it stands changes none.
        const TDialogScript setups([](TDialogDriver& grid) {
            EXPECT_EQ(grid.Text(Cell('A', 'B')) + grid.Text(Cell('B', 'A')), "");
            grid.Click(IDOK);
        });
        workcenter.Click(IDC_SETUP_MATRIX);
        workcenter.Click(IDOK);
    });
    App().EditWorkcenters(Workcenters());
    const TMachine& machine = *Workcenters()[1]->m_machines[0];
    EXPECT_EQ(std::tuple(machine.m_name, machine.m_release, machine.m_status), std::tuple("W2", 6, 'C'));
    EXPECT_EQ(Workcenters()[0]->m_setups.GetAt(0, 1), 2);
    EXPECT_EQ(Workcenters()[1]->m_setups.GetAt(1, 0), 3);

    const TDialogScript cleared([](TDialogDriver& workcenter) {
        const TDialogScript setups([](TDialogDriver& grid) {
            grid.Type(Cell('B', 'A'), "");
            grid.Click(IDOK);
        });
        workcenter.Click(IDC_SETUP_MATRIX);
        workcenter.Click(IDOK);
    });
    TWorkcenterArray second;
    second.Add(Workcenters()[1]);
    App().EditWorkcenters(second);
    EXPECT_EQ(Workcenters()[1]->m_setups.GetDimension(), 0);
}

TEST_F(WorkcenterDialog, RenamingMovesTheOperationsOrIsCancelled)
{
    MakeShop(EShopType::Job, 1);
    AddJob("J1", {{"W1", 3}});
    Rename("Saw", {Click(IDCANCEL)});
    EXPECT_EQ(Workcenters()[0]->m_name, "W1");
    Rename("w1", {});
    EXPECT_EQ(RouteOf("J1"), "w1;3;A");
    EXPECT_TRUE(IsModified(kJobPool));
    Rename("Saw", {Click(IDOK)});
    EXPECT_EQ(RouteOf("J1"), "Saw;3;A");
    EXPECT_EQ(Workcenters()[0]->m_machines[0]->m_name, "Saw");
}

TEST_F(WorkcenterDialog, TheNextRuleOffersToRemoveOrphans)
{
    MakeShop(EShopType::Job, 2);
    AddJob("J1", {{"W1", 3}, {"W2", 4}});
    AddJob("J2", {{"W1", 2}, {"W2", 2}});
    AddJob("J3", {{"W2", 5}, {"W1", 1}});
    Rename("Saw", {Click(IDNO)});
    EXPECT_EQ(RouteOf("J1"), "W1;3;A W2;4;A");

    const auto answer = [](std::string job, int button) {
        return [job, button](TDialogDriver& question) {
            EXPECT_EQ(question.Title(), "Invalid job");
            EXPECT_EQ(question.Text(IDC_MESSAGE),
                      "Job '" + job + "' has an invalid route.  Press OK to invalidate this job.");
            question.Click(button);
        };
    };
    TDialogScript script(answer("J1", IDOK));
    script.Then(answer("J2", IDC_OK_TO_ALL));
    App().SendCommand(ID_RULE_FIRST + unsigned(ERule::EDD));
    EXPECT_EQ(RouteOf("J1") + ", " + RouteOf("J2") + ", " + RouteOf("J3"), "W2;4;A, W2;2;A, W2;5;A");
    ASSERT_TRUE(ActiveSchedule());
    EXPECT_EQ(ActiveSchedule()->m_values[kMakespan], 11);
    EXPECT_TRUE(IsModified(kJobPool));
}

TEST_F(WorkcenterDialog, MovingOntoAnOrphansNameLeavesOneOperationThere)
{
    MakeShop(EShopType::Job, 1);
    AddJob("J1", {{"Saw", 2}, {"W1", 3}});
    AddJob("J2", {{"W1", 4}});
    Rename("Saw", {Click(IDOK), Click(IDCANCEL)});
    EXPECT_EQ(Workcenters()[0]->m_name, "W1");
    EXPECT_EQ(RouteOf("J1") + ", " + RouteOf("J2"), "Saw;2;A W1;3;A, W1;4;A");

    Rename("Saw", {Click(IDOK), Click(IDOK)});
    Reopen();
    EXPECT_EQ(RouteOf("J1") + ", " + RouteOf("J2"), "Saw;3;A, Saw;4;A");

    // The moved operation stays wherever the orphan stands.
    AddJob("J3", {{"Saw", 5}, {"Drill", 1}});
    Rename("Drill", {Click(IDOK), Click(IDOK)});
    EXPECT_EQ(RouteOf("J1") + ", " + RouteOf("J3"), "Drill;3;A, Drill;5;A");
}

TEST_F(WorkcenterDialog, AMachineNeedsANameOfItsOwn)
{
    Workcenters().Add(new TWorkcenter(TID(EKind::Workcenter, "W1"), 2, 0, 'A'));
    AddJob("J1", {{"W1", 1}});
    AddSchedule();
    TMachineArray selection;
    TMachine* edited = Workcenters()[0]->m_machines[1];
    selection.Add(edited);
    edited->m_comment = "old";
    const TDialogScript script([&](TDialogDriver& machine) {
        machine.Type(IDC_MACHINE, "w1.01");
        machine.Click(IDOK);
        EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::StartsWith("Duplicate machine ID")));
        machine.Type(IDC_MACHINE, "Spare");
        machine.Type(IDC_MACHINE_COMMENT, "");
        machine.Type(IDC_STATUS, "b");
        machine.Click(IDOK);
    });
    App().EditMachines(selection);
    EXPECT_EQ(std::tuple(edited->m_name, edited->m_comment, edited->m_status), std::tuple("Spare", "", 'B'));
    EXPECT_TRUE(IsModified(kSequence));
}

TEST_F(SetupDialog, SavesThePositiveTimesInsideTheDimension)
{
    TSetupMatrix matrix;
    CDlgSetup dialog(matrix, 5);
    RunModal(dialog, [](TDialogDriver& setups) {
        setups.Type(Cell('A', 'C'), "-4");
        setups.Type(Cell('B', 'A'), "7");
        EXPECT_EQ(setups.Text(Cell('A', 'C')), "");
        setups.Type(Cell('E', 'A'), "9");
        setups.Type(IDC_DIMENSION, "3");
        EXPECT_FALSE(setups.IsShown(Cell('E', 'A')));
        setups.Click(IDOK);
    });
    TSetupMatrix expected;
    expected.SetAtGrow(1, 0, 7);
    EXPECT_EQ(matrix, expected);
}

TEST_F(SetupDialog, TabRunsThroughTheGridRowByRow)
{
    TSetupMatrix matrix;
    CDlgSetup dialog(matrix, 2);
    RunModal(dialog, [](TDialogDriver& setups) {
        setups.Type(IDC_DIMENSION, "3");
        std::vector<int> visited;
        for (int step = 0; step < 11; ++step) {
            setups.Press(Qt::Key_Tab);
            visited.push_back(setups.FocusId());
        }
        EXPECT_THAT(visited, testing::ElementsAre(IDC_LOAD, Cell('A', 'A'), Cell('A', 'B'), Cell('A', 'C'),
                                                  Cell('B', 'A'), Cell('B', 'B'), Cell('B', 'C'),
                                                  Cell('C', 'A'), Cell('C', 'B'), Cell('C', 'C'), IDOK));
    });
}

TEST_F(SetupDialog, AStoredDimensionIsBroughtIntoRange)
{
    for (const auto& [stored, shown] : {std::pair(-3, "1"), std::pair(99, "26")}) {
        TSetupMatrix matrix;
        CDlgSetup dialog(matrix, stored);
        RunModal(dialog, [shown](TDialogDriver& setups) { EXPECT_EQ(setups.Text(IDC_DIMENSION), shown); });
    }
}

TEST_F(SetupDialog, LoadsTheMatrixOfAnotherWorkcenter)
{
    MakeShop(EShopType::Job, 2);
    TSetupMatrix matrix;
    CDlgSetup dialog(matrix, 4);
    RunModal(dialog, [&](TDialogDriver& setups) {
        setups.Type(Cell('D', 'D'), "1");
        setups.Click(IDC_LOAD);
        EXPECT_EQ(m_boxes.Take(),
                  TTexts{"There are no workcenters with non-zero setup matrices.  Nothing to load."});

        Workcenters()[1]->m_setups.SetAtGrow(0, 1, 2);
        const TDialogScript script([](TDialogDriver& load) {
            EXPECT_FALSE(load.IsEnabled(IDOK));
            load.Press(Qt::Key_Space);
            load.Press(Qt::Key_Return);
        });
        setups.Click(IDC_LOAD);
        setups.Type(IDC_DIMENSION, "4");
        setups.Click(IDOK);
    });
    EXPECT_EQ(matrix, Workcenters()[1]->m_setups);
}

} // namespace
} // namespace Testing
