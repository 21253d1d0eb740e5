#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "corvu/gui/controls/lst_owner.h"
#include "mirel/app/dialogs/dlg_add_job.h"
#include "mirel/app/dialogs/dlg_add_oper.h"
#include "mirel/app/dialogs/dlg_route.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace Testing {
namespace {

using JobDialog = TDialogTest;
using RouteDialog = TDialogTest;
using OperationDialog = TDialogTest;

constexpr const char* kPositive = "Enter a positive integer.";
constexpr const char* kNoRoute = "You have not entered any route.";
constexpr const char* kRecirculation = "Duplicate operation. Recirculation is not permitted.";

TEST_F(JobDialog, SeveralJobsKeepTheValuesInWhichTheyDiffer)
{
    MakeShop(EShopType::Job, 2);
    TJob& first = AddJob("J1", {{"W1", 3}, {"W2", 4}}, 9);
    TJob& second = AddJob("J2", {{"W2", 2}}, 7);
    first.m_comment = "rush";
    EditJobs({&first, &second}, [](TDialogDriver& job) {
        EXPECT_EQ(job.Text(IDC_DUE), "");
        EXPECT_EQ(job.Text(IDC_RELEASE), "0");
        EXPECT_FALSE(job.IsEnabled(IDC_JOB));
        job.Type(IDC_WEIGHT, "5");
        job.Click(IDOK);
    });
    EXPECT_TRUE(IsModified(kJobPool));
    EXPECT_EQ(std::tuple(first.m_due, first.m_weight, first.m_comment), std::tuple(9, 5, "rush"));
    EXPECT_EQ(std::tuple(second.m_due, second.m_weight, second.m_comment), std::tuple(7, 5, ""));
    EXPECT_EQ(RouteOf("J1"), "W1;3;A W2;4;A");
    EXPECT_EQ(RouteOf("J2"), "W2;2;A");
}

TEST_F(JobDialog, CommentAndLongTimeSurviveReopening)
{
    MakeShop(EShopType::Job, 2);
    EditJobs({&AddJob("J1", {{"W1", 3}, {"W2", 4}})}, [](TDialogDriver& job) {
        job.Type(IDC_JOB_COMMENT, "Oak table: oiled");
        const TDialogScript script([](TDialogDriver& route) {
            route.Type(IDC_ROW_TIME + 1, "1500");
            route.Type(IDC_ROW_STATUS + 1, "b");
            route.Click(IDOK);
        });
        job.Click(IDC_EDIT_ROUTE);
        EXPECT_EQ(job.Text(IDC_PROCESSING_TIME), "1503");
        job.Click(IDOK);
    });
    // Before the file's reader could raise it: a status indexes the setups.
    EXPECT_EQ(RouteOf("J1"), "W1;3;A W2;1500;B");
    Reopen();
    EXPECT_EQ(RouteOf("J1"), "W1;3;A W2;1500;B");
    EXPECT_EQ(Jobs()[0]->m_comment, "Oak table: oiled");
}

TEST_F(JobDialog, ATimeLongerThanTheFieldIsNotCut)
{
    MakeShop(EShopType::Job, 2);
    EditJobs({&AddJob("J1", {{"W1", 12345}})}, Click(IDOK));
    EXPECT_EQ(RouteOf("J1"), "W1;12345;A");

    // Two operations as long as a shop file allows: their total passes 32 bits, here and in the routes to
    // load.
    EditJobs({&AddJob("J2", {{"W1", 2147483647}, {"W2", 2147483647}})}, [](TDialogDriver& job) {
        EXPECT_EQ(job.Text(IDC_PROCESSING_TIME), "4294967294");
        const TDialogScript script([](TDialogDriver& load) {
            EXPECT_EQ(PaintedTexts(load.Item(IDC_LIST)), "J1|12345|J2|4294967294");
            load.Click(IDCANCEL);
        });
        job.Click(IDC_LOAD);
        job.Click(IDOK);
    });
    EXPECT_EQ(RouteOf("J2"), "W1;2147483647;A W2;2147483647;A");
}

TEST_F(JobDialog, RefusesATakenIDButNotItsOwn)
{
    MakeShop(EShopType::Job, 1);
    AddJob("J1", {{"W1", 1}});
    TJob& edited = AddJob("J2", {{"W1", 1}});
    EditJobs({&edited}, [&](TDialogDriver& job) {
        job.Type(IDC_JOB, "j1");
        job.Type(IDC_DUE, "4");
        job.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(),
                  TTexts{"Duplicate job ID 'j1'.  Remember that the IDs are NOT case sensitive."});
        EXPECT_EQ(job.FocusId(), IDC_JOB);
        job.Type(IDC_JOB, "j2");
        job.Click(IDOK);
    });
    EXPECT_EQ(edited.m_name, "j2");
}

TEST_F(JobDialog, AddingRemembersItsValuesAndRestartsTheNumber)
{
    MakeShop(EShopType::Job, 1);
    CDlgAddJob first;
    RunModal(first, [&](TDialogDriver& job) {
        EXPECT_EQ(job.Title(), "Add Jobs (Job Shop)");
        job.Type(IDC_JOB, "J007");
        job.Type(IDC_DUE, "12");
        job.Type(IDC_JOB_COUNT, "5");
        EXPECT_FALSE(job.IsEnabled(IDC_STYLE));
        job.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{kNoRoute});
        first.m_route.SetDefault();
        job.Click(IDOK);
    });
    EXPECT_EQ(first.m_count, 5);

    CDlgAddJob second;
    RunModal(second, [](TDialogDriver& job) {
        EXPECT_EQ(job.Text(IDC_JOB), "J001");
        EXPECT_EQ(job.Text(IDC_DUE), "12");
        EXPECT_EQ(job.Text(IDC_JOB_COUNT), "1");
    });
}

TEST_F(JobDialog, SingleOperationsNeedATimeAndGetAnUpperCaseStatus)
{
    MakeShop(EShopType::Single, 1);
    EditJobs({&AddJob("J1", {{"W1", 3}}), &AddJob("J2", {{"W1", 4}})}, [&](TDialogDriver& job) {
        EXPECT_FALSE(job.IsShown(IDC_EDIT_ROUTE));
        job.Type(IDC_PROCESSING_TIME, "0");
        job.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{kPositive});
        job.Type(IDC_PROCESSING_TIME, "");
        job.Type(IDC_STATUS, "c");
        job.Click(IDOK);
    });
    EXPECT_EQ(RouteOf("J1"), "W1;3;C");
    EXPECT_EQ(RouteOf("J2"), "W1;4;C");

    // So does the one line of a route that several jobs share, whose time is typed in the same field.
    SetShopType(EShopType::Job);
    EditJobs({&AddJob("J3", {{"W1", 3}}), &AddJob("J4", {{"W1", 3}})}, [&](TDialogDriver& job) {
        job.Type(IDC_PROCESSING_TIME, "0");
        job.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), TTexts{kPositive});
        job.Type(IDC_PROCESSING_TIME, "5");
        job.Click(IDOK);
    });
    EXPECT_EQ(RouteOf("J3"), "W1;5;A");
    EXPECT_EQ(RouteOf("J4"), "W1;5;A");
}

TEST_F(JobDialog, CancellingTheRouteCheckLeavesNoEmptyJob)
{
    MakeShop(EShopType::Job, 1);
    TJobArray selection;
    selection.Add(&AddJob("J1", {{"Gone", 3}}));
    selection.Add(&AddJob("J2", {{"Gone", 4}}));
    TDialogScript script(Click(IDOK));
    script.Then(Click(IDCANCEL));
    App().EditJobs(selection);
    Reopen();
    EXPECT_EQ(Jobs().GetSize(), 1);
    EXPECT_EQ(RouteOf("J2"), "Gone;4;A");
}

TEST_F(RouteDialog, LinesAreAddedMovedAndDeleted)
{
    MakeShop(EShopType::Job, 3);
    TJob& job = AddJob("J1", {{"W2", 5}});
    TRoute route;
    route.FromJob(job);
    CDlgRoute dialog(route);
    RunModal(dialog, [](TDialogDriver& grid) {
        grid.Choose(IDC_ROW_WORKCENTER + 1, "W3");
        EXPECT_TRUE(grid.IsShown(IDC_ROW_WORKCENTER + 2));
        grid.Type(IDC_ROW_TIME + 1, "7");
        grid.Press(Qt::Key_Tab);
        grid.Press(Qt::Key_Tab);
        EXPECT_EQ(grid.FocusId(), IDC_ROW_WORKCENTER + 2);
        EXPECT_FALSE(grid.IsEnabled(IDC_DELETE_LINE));
        grid.Press(Qt::Key_Backtab);

        grid.Click(IDC_MOVE_UP);     // W3 W2
        grid.Click(IDC_INSERT_LINE); // W1 W3 W2
        EXPECT_FALSE(grid.IsEnabled(IDC_INSERT_LINE));
        grid.Click(IDC_MOVE_DOWN);
        grid.Click(IDC_MOVE_DOWN); // W3 W2 W1
        grid.Type(IDC_ROW_TIME + 1, "6");
        grid.Click(IDC_DELETE_LINE);
        grid.Click(IDOK);
    });
    route.ApplyToJob(job);
    EXPECT_EQ(RouteOf("J1"), "W3;7;A W1;1;A");
}

TEST_F(RouteDialog, ReportsTheFirstFaultAtItsControl)
{
    MakeShop(EShopType::Job, 2);
    TRoute route;
    route.SetDefault();
    const TRoute before = route;
    CDlgRoute dialog(route);
    RunModal(dialog, [&](TDialogDriver& grid) {
        const auto expectRefusal = [&](const char* message, int id) {
            grid.Click(IDOK);
            EXPECT_EQ(m_boxes.Take(), TTexts{message});
            EXPECT_EQ(grid.FocusId(), id);
        };
        grid.Choose(IDC_ROW_WORKCENTER + 1, "W1");
        EXPECT_EQ(grid.Text(IDC_MESSAGE), "Conflict");
        expectRefusal(kRecirculation, IDC_ROW_WORKCENTER + 1);
        grid.Choose(IDC_ROW_WORKCENTER + 1, "W2");
        EXPECT_EQ(grid.Text(IDC_MESSAGE), "");
        grid.Type(IDC_ROW_TIME, "");
        expectRefusal("Enter a non-negative integer.", IDC_ROW_TIME);
        grid.Type(IDC_ROW_TIME, "0");
        grid.Type(IDC_ROW_STATUS + 1, "7");
        expectRefusal("Status must be from 'A' to 'Z'.", IDC_ROW_STATUS + 1);
        grid.Type(IDC_ROW_STATUS + 1, "Z");
        grid.Type(IDC_ROW_TIME + 1, "0");
        expectRefusal(kNoRoute, IDC_ROW_TIME);
    });
    EXPECT_EQ(route, before);
}

TEST_F(RouteDialog, AFlowShopKeepsItsOrderAndItsZeroTimes)
{
    MakeShop(EShopType::Flow, 2);
    TRoute route;
    route.FromJob(AddJob("J1", {{"W1", 0}, {"W2", 2}}));
    const TRoute before = route;
    CDlgRoute dialog(route);
    EXPECT_EQ(IDOK, RunModal(dialog, [](TDialogDriver& grid) {
                  EXPECT_EQ(grid.FocusId(), IDC_ROW_TIME);
                  for (const int id :
                       {IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_INSERT_LINE, IDC_DELETE_LINE, IDC_ROW_WORKCENTER})
                      EXPECT_FALSE(grid.IsEnabled(id)) << id;
                  grid.Press(Qt::Key_Return);
              }));
    EXPECT_EQ(route, before);
}

TEST_F(RouteDialog, TheCurrentRowStaysInView)
{
    constexpr int kLines = 30;
    MakeShop(EShopType::Job, kLines);
    TRoute route;
    route.SetDefault();
    CDlgRoute dialog(route);
    RunModal(dialog, [](TDialogDriver& grid) {
        const auto isInView = [&](int id) { return !grid.Item(id).visibleRegion().isEmpty(); };
        grid.Type(IDC_ROW_TIME + kLines - 1, "2");
        EXPECT_TRUE(isInView(IDC_ROW_TIME + kLines - 1));

        grid.Item<QScrollArea>(IDC_SCROLL_AREA)
            .verticalScrollBar()
            ->triggerAction(QScrollBar::SliderToMinimum);
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(isInView(IDC_ROW_TIME) && isInView(grid.FocusId()));
        EXPECT_THAT(grid.FocusId(),
                    testing::AllOf(testing::Gt(IDC_ROW_TIME), testing::Lt(IDC_ROW_TIME + kLines)));
    });
}

TEST_F(RouteDialog, FlowShopJobsWithDifferentRoutesCanBeGivenOne)
{
    MakeShop(EShopType::Flow, 2);
    TJob& first = AddJob("J1", {{"W1", 3}, {"W2", 4}});
    TJob& second = AddJob("J2", {{"W1", 2}, {"W2", 2}});
    EditJobs({&first, &second}, [](TDialogDriver& job) {
        const TDialogScript script([](TDialogDriver& grid) { grid.Type(IDC_ROW_TIME + 1, "6\n"); });
        job.Click(IDC_EDIT_ROUTE);
        job.Click(IDOK);
    });
    EXPECT_EQ(RouteOf("J1") + ", " + RouteOf("J2"), "W1;1;A W2;6;A, W1;1;A W2;6;A");
}

TEST_F(RouteDialog, LoadsAnotherJobsRouteWithItsOrphans)
{
    MakeShop(EShopType::Job, 1);
    TJob& job = AddJob("J1", {{"W1", 1}});
    AddJob("J2", {{"W1", 1}});
    AddJob("J3", {{"Gone", 2}, {"W1", 3}});
    TRoute route;
    route.FromJob(job);
    CDlgRoute dialog(route);
    RunModal(dialog, [](TDialogDriver& grid) {
        const TDialogScript script([](TDialogDriver& load) {
            const auto& list = load.Item<CorvuGui::CLstOwner>(IDC_LIST);
            EXPECT_EQ(list.GetSingleString(), "J2");
            load.Click(IDC_NO_DUPLICATES);
            EXPECT_EQ(list.count(), 2);
            EXPECT_EQ(list.GetSingleString(), "J1");
            load.Choose(IDC_LIST, "J3");
            load.Click(IDOK);
        });
        grid.Click(IDC_LOAD);
        grid.Click(IDOK);
    });
    route.ApplyToJob(job);
    EXPECT_EQ(RouteOf("J1"), "Gone;2;A W1;3;A");
}

TEST_F(RouteDialog, TheFirstArrowKeyChoosesTheFirstRouteToLoad)
{
    MakeShop(EShopType::Job, 2);
    AddJob("J1", {{"W2", 4}, {"W1", 1}});
    AddJob("J2", {{"W1", 5}});
    TRoute route;
    route.AddLine("W1", 9, 'A');
    CDlgRoute dialog(route);
    RunModal(dialog, [](TDialogDriver& grid) {
        const TDialogScript script([](TDialogDriver& load) {
            EXPECT_FALSE(load.IsEnabled(IDOK));
            load.Press(Qt::Key_Down);
            EXPECT_EQ(load.Item<CorvuGui::CLstOwner>(IDC_LIST).GetSingleString(), "J1");
            load.Press(Qt::Key_Return);
        });
        grid.Click(IDC_LOAD);
        grid.Click(IDOK);
    });
    EXPECT_EQ(route.GetCount(), 2);
    EXPECT_EQ(route.GetWorkcenter(0), "W2");
}

TEST_F(OperationDialog, EditingStaysInsideTheRouteAndKeepsSomeTime)
{
    MakeShop(EShopType::Job, 3);
    TJob& job = AddJob("J1", {{"W1", 3}, {"W2", 0}});
    CDlgAddOper dialog(*job.m_route[0]);
    RunModal(dialog, [&](TDialogDriver& operation) {
        operation.Type(IDC_POSITION, "3");
        operation.Click(IDOK);
        EXPECT_EQ(m_boxes.Take().size(), 1u);
        EXPECT_EQ(operation.FocusId(), IDC_POSITION);
        operation.Type(IDC_POSITION, "2");
        operation.Choose(IDC_WORKCENTER, "W2");
        operation.Click(IDOK);
        operation.Choose(IDC_WORKCENTER, "W3");
        operation.Type(IDC_PROCESSING_TIME, "0");
        operation.Click(IDOK);
        EXPECT_EQ(m_boxes.Take(), (TTexts{kRecirculation, kNoRoute}));
        operation.Type(IDC_PROCESSING_TIME, "8");
        operation.Type(IDC_STATUS, "d");
        operation.Click(IDOK);
    });
    EXPECT_EQ(RouteOf("J1"), "W2;0;A W3;8;D");
}

TEST_F(OperationDialog, ATimeLongerThanCanBeTypedSurvivesItsRouteAndItsOperation)
{
    MakeShop(EShopType::Job, 2);
    TJob& job = AddJob("J1", {{"W1", 12345}, {"W2", 4}});
    TRoute route;
    route.FromJob(job);
    CDlgRoute grid(route);
    RunModal(grid, [](TDialogDriver& lines) {
        EXPECT_EQ(lines.Text(IDC_ROW_TIME), "12345");
        lines.Type(IDC_ROW_STATUS + 1, "C");
        lines.Click(IDOK);
    });
    EXPECT_EQ(m_boxes.Take(), TTexts());
    route.ApplyToJob(job);
    EXPECT_EQ(RouteOf("J1"), "W1;12345;A W2;4;C");

    CDlgAddOper dialog(*job.m_route[0]);
    RunModal(dialog, [](TDialogDriver& operation) {
        operation.Type(IDC_STATUS, "B");
        operation.Click(IDOK);
    });
    EXPECT_EQ(m_boxes.Take(), TTexts());
    EXPECT_EQ(RouteOf("J1"), "W1;12345;B W2;4;C");
}

TEST_F(OperationDialog, EditingShowsTheOperationAndNotTheValuesKeptForAdding)
{
    MakeShop(EShopType::Job, 2);
    TJob& job = AddJob("J1", {{"W1", 3, 'B'}});
    App().WriteUserString("DefaultOp", "Wkc", "W2");
    App().WriteUserString("DefaultOp", "Processing", "7");
    App().WriteUserString("DefaultOp", "Status", "C");
    CDlgAddOper dialog(*job.m_route[0]);
    RunModal(dialog, [](TDialogDriver& operation) {
        EXPECT_EQ(operation.Text(IDC_WORKCENTER) + ";" + operation.Text(IDC_PROCESSING_TIME) + ";" +
                      operation.Text(IDC_STATUS),
                  "W1;3;B");
        operation.Click(IDOK);
    });
    EXPECT_EQ(RouteOf("J1"), "W1;3;B");
}

TEST_F(OperationDialog, ProposesTheLastWorkcenterUnlessTheJobVisitsIt)
{
    MakeShop(EShopType::Job, 4);
    const auto add = [](TJob& job, TDialogStep step) {
        CDlgAddOper dialog(job, 2);
        RunModal(dialog, std::move(step));
    };
    add(AddJob("J1", {{"W1", 1}}), [](TDialogDriver& operation) {
        operation.Choose(IDC_WORKCENTER, "W3");
        operation.Click(IDOK);
    });
    add(AddJob("J2", {{"W2", 1}}), Click(IDOK));
    add(AddJob("J3", {{"W3", 1}, {"W1", 1}}), Click(IDOK));
    EXPECT_EQ(RouteOf("J2"), "W2;1;A W3;1;A");
    EXPECT_EQ(RouteOf("J3"), "W3;1;A W2;1;A W1;1;A");
}

} // namespace
} // namespace Testing
