#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "mirel/app/dialogs/dlg_workspace.h"
#include "mirel/app/dialogs/model_check.h"

namespace Testing {
namespace {

using ModelCheck = TDialogTest;
using WorkspaceDialog = TDialogTest;

TEST_F(ModelCheck, FailsWithoutWorkcentersOrConsent)
{
    EXPECT_FALSE(CheckModel());
    MakeShop(EShopType::Job, 1);
    AddJob("J1", {{"Gone", 2}});
    AddJob("J2", {{"Gone", 2}, {"W1", 1}});
    TDialogScript script(Click(IDCANCEL));
    EXPECT_FALSE(CheckModel());
    EXPECT_EQ(RouteOf("J1"), "Gone;2;A");
    EXPECT_FALSE(IsModified(kJobPool));

    script.Then(Click(IDC_OK_TO_ALL));
    EXPECT_TRUE(CheckModel());
    EXPECT_EQ(Jobs().GetSize(), 1);
    EXPECT_EQ(RouteOf("J2"), "W1;1;A");
}

TEST_F(ModelCheck, ExtraWorkcentersGoOnlyAfterTheSchedules)
{
    MakeShop(EShopType::Single, 2);
    AddJob("J1", {{"W1", 2}});
    AddSchedule();

    m_boxes.Answer(IDOK);
    TDialogScript script(Click(IDCANCEL));
    EXPECT_FALSE(CheckModel());
    EXPECT_EQ(Workcenters().GetSize(), 2);
    EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::HasSubstr("the Single Machine environment")));

    m_boxes.Answer(IDOK);
    script.Then([](TDialogDriver& question) {
        EXPECT_THAT(question.Text(IDC_MESSAGE), testing::HasSubstr("wish to discard"));
        EXPECT_FALSE(question.IsEnabled(IDOK));
        question.Press(Qt::Key_Return);
    });
    EXPECT_TRUE(CheckModel());
    m_boxes.Take();
    EXPECT_EQ(Workcenters().GetSize(), 1);
    EXPECT_TRUE(Schedules().IsEmpty());
    EXPECT_TRUE(IsModified(kMachinePark));
}

TEST_F(WorkspaceDialog, DegradingAsksForEachSideAndReordersTheRoutes)
{
    MakeShop(EShopType::Job, 2);
    SetFlexibleMode(true);
    AddJob("J1", {{"W1", 3}});
    CDlgWorkspace dialog;
    RunModal(dialog, [](TDialogDriver& workspace) {
        TDialogScript script([](TDialogDriver& order) {
            order.Click(IDC_MOVE_DOWN);
            order.Click(IDOK);
        });
        workspace.Click(IDC_EDIT_ROUTE);
        workspace.Click(IDC_FIRST_ENVIRONMENT + 2);
        script.Then(Click(IDYES)).Then([](TDialogDriver& question) {
            EXPECT_THAT(question.Text(IDC_MESSAGE),
                        testing::HasSubstr("job environment from Job Shop to Flow Shop."));
            question.Click(IDNO);
        });
        workspace.Click(IDOK);
        EXPECT_EQ(GetEnvironment(), 5);
        script.Then(Click(IDYES)).Then(Click(IDYES));
        workspace.Click(IDOK);
    });
    EXPECT_EQ(GetEnvironment(), 2);
    EXPECT_EQ(RouteOf("J1"), "W2;0;A W1;3;A");
    EXPECT_TRUE(IsModified(kMachinePark) && IsModified(kJobPool));
}

TEST_F(WorkspaceDialog, ASingleMachineKeepsTheFirstWorkcenter)
{
    MakeShop(EShopType::Job, 3);
    AddJob("J1", {{"W3", 3}, {"W2", 4}});
    AddSchedule();
    CDlgWorkspace dialog;
    RunModal(dialog, [](TDialogDriver& workspace) {
        workspace.Click(IDC_FIRST_ENVIRONMENT);
        TDialogScript script(Click(IDYES));
        script.Then(Click(IDNO));
        workspace.Click(IDOK);
    });
    Reopen();
    EXPECT_EQ(Workcenters().GetSize(), 1);
    EXPECT_EQ(RouteOf("J1"), "W1;7;A");
}

} // namespace
} // namespace Testing
