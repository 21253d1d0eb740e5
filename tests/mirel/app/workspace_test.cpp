#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/recent_file_list.h"
#include "mirel/app/view.h"
#include "mirel/views/view_factory.h"
#include "tests/support/app/workbench.h"

#include <QTest>

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr unsigned kEdd = ID_RULE_FIRST + unsigned(ERule::EDD);

class Workspace : public TWorkbenchTest
{
protected:
    void SaveAs(const std::string& name)
    {
        AnswerFile(m_folder.PathOf(name));
        Command(ID_WORKSPACE_SAVE_AS);
    }

    /// Starts anew as the program does, with a file on its command line.
    void StartOn(const std::string& name)
    {
        m_app.reset();
        m_app = std::make_unique<CAppMirel>(GetViewFactory(), std::vector<CString>{m_folder.PathOf(name)});
        TDialogScript script([](TDialogDriver& splash) { splash.Press(Qt::Key_Escape); });
        script.Then(Clicking(IDOK));
        ASSERT_TRUE(m_app->InitInstance());
    }

    void Convert(const std::string& text)
    {
        AnswerFile(m_folder.Write("instances.txt", text));
        Command(ID_TOOLS_CONVERT_FILES);
        EXPECT_TRUE(Jobs().IsEmpty() && Workcenters().IsEmpty());
    }
};

struct TStep
{
    int workcenter;
    const char* time;
    const char* status;
};

void EnterJob(TDialogScript& script, const char* name, std::array<const char*, 3> releaseDueWeight,
              std::array<TStep, 2> route)
{
    script.Then([=](TDialogDriver& job) {
        job.Type(IDC_JOB, name);
        job.Type(IDC_JOB_COUNT, "1");
        job.Type(IDC_RELEASE, releaseDueWeight[0]);
        job.Type(IDC_DUE, releaseDueWeight[1]);
        job.Type(IDC_WEIGHT, releaseDueWeight[2]);
        job.Click(IDC_EDIT_ROUTE);
        job.Click(IDOK);
    });
    script.Then([=](TDialogDriver& grid) {
        for (int row = 0; row < std::ssize(route); ++row) {
            grid.Choose(IDC_ROW_WORKCENTER + row, route[row].workcenter);
            grid.Type(IDC_ROW_TIME + row, route[row].time);
            grid.Type(IDC_ROW_STATUS + row, route[row].status);
        }
        grid.Click(IDOK);
    });
}

TEST_F(Workspace, AShopEnteredThroughTheDialogsIsScheduledSavedAndReopened)
{
    constexpr int kJobShop = 4;
    constexpr int kStatusA = 0;
    constexpr int kStatusB = 1;
    {
        TDialogScript script(Clicking(IDC_FIRST_CHOICE + kJobShop));
        script.Then([](TDialogDriver& counts) {
            counts.Type(IDC_JOB_COUNT, "3");
            counts.Type(IDC_MACHINE_COUNT, "2");
            counts.Click(IDOK);
        });
        script.Then([](TDialogDriver& workcenter) {
            workcenter.Type(IDC_WORKCENTER, "W1");
            workcenter.Click(IDC_SETUP_MATRIX);
            workcenter.Click(IDOK);
        });
        script.Then([](TDialogDriver& setups) {
            setups.Type(IDC_FIRST_CELL + kStatusA * kStatusCount + kStatusB, "2");
            setups.Type(IDC_FIRST_CELL + kStatusB * kStatusCount + kStatusA, "1");
            setups.Click(IDOK);
        });
        script.Then([](TDialogDriver& workcenter) {
            workcenter.Type(IDC_WORKCENTER, "W2");
            workcenter.Click(IDOK);
        });
        EnterJob(script, "J1", {"0", "9", "1"}, {{{0, "3", "A"}, {1, "4", "A"}}});
        EnterJob(script, "J2", {"0", "7", "3"}, {{{0, "2", "B"}, {1, "2", "A"}}});
        EnterJob(script, "J3", {"1", "12", "2"}, {{{1, "5", "A"}, {0, "1", "A"}}});
        Command(ID_WORKSPACE_NEW);
    }
    Command(kEdd);
    SaveAs("plan.v2");
    EXPECT_EQ(Title(kJobPool), "Job Pool - plan.v2.job (Job Shop)");
    EXPECT_EQ(Title(kLogBook), "Log Book - plan.v2.seq");

    StartOn("plan.v2.seq");
    ASSERT_TRUE(ActiveSchedule());
    EXPECT_EQ(ActiveSchedule()->m_values[kMakespan], 18);
    StartOn("plan.v2.job");
    EXPECT_EQ(Jobs().GetSize(), 3);
    EXPECT_FALSE(ActiveSchedule());
    StartOn("plan.v2.mch");
    EXPECT_EQ(Workcenters().GetSize(), 2);
    EXPECT_TRUE(Jobs().IsEmpty());
    EXPECT_THAT(m_boxes.Take(), ElementsAre());
}

TEST_F(Workspace, ParallelMachinesGetOneWorkcenterAndCancelEndsTheEntry)
{
    TDialogScript script(Clicking(IDC_FIRST_CHOICE + 1));
    script.Then([](TDialogDriver& counts) {
        counts.Type(IDC_MACHINE_COUNT, "3");
        counts.Click(IDOK);
    });
    script.Then(Clicking(IDCANCEL));
    Command(ID_WORKSPACE_NEW);
    ASSERT_EQ(Workcenters().GetSize(), 1);
    EXPECT_EQ(Workcenters()[0]->m_machines.GetSize(), 3);
    EXPECT_EQ(Title(kMachinePark), "Machine Park - Machines * (Flexible Workcenters)");
    EXPECT_EQ(Title(kJobPool), "Job Pool - Jobs (Single-operation jobs)");
}

TEST_F(Workspace, ADamagedFileLeavesAnUntitledDocumentAndIsNeverReplacedUnasked)
{
    OpenShopS();
    const std::string good = m_folder.Read("shop.job");
    const std::string damaged = good + "Nonsense: 1\nJob: J4\n";
    AnswerFile(m_folder.Write("shop.job", damaged));
    Command(kJobPool, ID_FILE_OPEN);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("File load error")));
    EXPECT_TRUE(Jobs().IsEmpty());
    EXPECT_EQ(Title(kJobPool), "Job Pool - Jobs (Job Shop)");
    EXPECT_EQ(App().GetDocTemplate(kJobPool).GetRecentFiles()->GetSize(), 0);

    AnswerFile(m_folder.Write("other.job", good));
    Command(ID_FILE_APPEND);
    AnswerFile("");
    Command(ID_FILE_SAVE);
    m_boxes.Answer(IDNO);
    Command(ID_WORKSPACE_SAVE);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("shop.job exists.  Overwrite?")));
    EXPECT_EQ(m_folder.Read("shop.job"), damaged);

    StartOn("shop.job");
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("File load error")));
}

TEST_F(Workspace, ALoadErrorNamesTheFileOfTheWorkspaceThatFailed)
{
    WriteShopS();
    const std::string damaged = m_folder.Write("shop.job", "Shop: Job\nJob: J1\n  Oper: W1;");
    App().OpenWorkspace(m_folder.PathOf("shop.mch").c_str(), false);
    EXPECT_THAT(m_boxes.Take(), ElementsAre("File load error\n" + damaged + "\nInteger expected"));
    EXPECT_FALSE(Workcenters().IsEmpty());
}

TEST_F(Workspace, ASequenceFileWithARejectedScheduleIsNotReplacedUnasked)
{
    WriteShopS();
    const std::string schedules = "Schedule: Good\nMachine: W1\nOper: J2\nOper: J1\nOper: J3\n"
                                  "Machine: W2\nOper: J1\nOper: J2\nOper: J3\n"
                                  "Schedule: Partial\nMachine: W1\nOper: J2\n";
    m_folder.Write("shop.seq", schedules);
    App().OpenWorkspace(m_folder.PathOf("shop.seq").c_str(), false);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("'Partial'")));
    EXPECT_THAT(ScheduleNames(), ElementsAre("Good"));

    m_boxes.Answer(IDNO);
    Command(ID_WORKSPACE_SAVE);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("shop.seq exists.  Overwrite?")));
    EXPECT_EQ(m_folder.Read("shop.seq"), schedules);
}

TEST_F(Workspace, AnEmptyDocumentIsNeverWritten)
{
    WriteShopS();
    const std::string jobs = m_folder.Read("shop.job");
    App().OpenWorkspace(m_folder.PathOf("shop.mch").c_str(), true);
    m_boxes.Answer(IDYES);
    Command(ID_WORKSPACE_SAVE);
    EXPECT_EQ(m_folder.Read("shop.job"), jobs);
    EXPECT_FALSE(m_folder.Has("shop.seq"));
}

TEST_F(Workspace, AFailedSaveSaysWhyAndKeepsTheChangesMarked)
{
    OpenShopS();
    App().UpdateData(kMachinePark, true);
    SaveAs("_user.mch");
    SaveAs("missing/shop.mch");
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Bad filename.", HasSubstr("missing/shop.mch")));
    EXPECT_FALSE(m_folder.Has("_user.mch"));
    EXPECT_EQ(Title(kMachinePark), "Machine Park - shop.mch * (Ordinary Workcenters)");
}

TEST_F(Workspace, AppendedSchedulesAreActivatedAndClearedBeforeAJobIsDeleted)
{
    OpenExample("bakery.job");
    AnswerFile(m_folder.PathOf("bakery.seq"));
    Command(kSequence, ID_FILE_APPEND);
    EXPECT_EQ(m_fileRequests.back().title, "Append");
    ASSERT_FALSE(Schedules().IsEmpty());
    EXPECT_EQ(ActiveSchedule(), Schedules()[0]);

    const int jobs = Jobs().GetSize();
    QTest::keyClick(&App().GetView(kJobPool)->GetWidget(), Qt::Key_Down);
    App().WriteUserInt("View", "Confirm", kConfirmAlways);
    const TDialogScript script([](TDialogDriver& question) {
        EXPECT_EQ(question.Title(), "Clearing Sequences");
        question.Click(IDNO);
    });
    Command(kJobPool, ID_JOB_DELETE);
    EXPECT_TRUE(Schedules().IsEmpty());
    EXPECT_EQ(Jobs().GetSize(), jobs - 1);
    App().GetMainWnd()->grab();
}

TEST_F(Workspace, AHalfReadAppendIsReported)
{
    OpenShopS();
    AnswerFile(m_folder.Write("more.job", "Job: J4\n Oper: W1;1;A\nJob: J5\n Oper: W1;x\n"));
    Command(kJobPool, ID_FILE_APPEND);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("File load error")));
}

TEST_F(Workspace, AppendingAFileOfALowerEnvironmentAsksBeforeMachinesOrRoutesAreLost)
{
    const std::tuple<EWindow, const char*, int> cases[] = {
        {kMachinePark, "Ordinary:\nWorkcenter: Extra\n", 4},
        {kJobPool, "Shop: Single\nJob: Extra\n Oper: W;1\n", 0}};
    OpenExample("machine_shop.job");
    for (const auto& [window, text, environment] : cases) {
        for (const int answer : {IDNO, IDYES}) {
            const int before = GetEnvironment();
            const TDialogScript script(Clicking(answer));
            AnswerFile(m_folder.Write("more", text));
            Command(window, ID_FILE_APPEND);
            EXPECT_EQ(GetEnvironment(), answer == IDYES ? environment : before);
            EXPECT_EQ(App().GetDocument(window)->IsModified(), answer == IDYES);
        }
    }
}

TEST_F(Workspace, AppendingAFileThatCannotBeOpenedCostsNoSchedule)
{
    OpenExample("bakery.seq");
    AnswerFile(m_folder.PathOf("missing.job"));
    Command(kJobPool, ID_FILE_APPEND);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("File load error")));
    EXPECT_TRUE(ActiveSchedule());
    EXPECT_FALSE(App().GetDocument(kJobPool)->IsModified());
}

TEST_F(Workspace, AFileInWhichNothingIsFoundIsNotTheTargetOfTheNextSave)
{
    App().OpenDocumentFile(m_folder.Write("notes.txt", "Buy milk\n"));
    EXPECT_EQ(App().GetDocument(kMachinePark)->GetPathName(), "");

    OpenShopS();
    App().OpenDocumentFile(m_folder.Write("other.seq", "Schedule: Fewer jobs\nMachine: W1\nOper: J1\n"));
    Command(kEdd);
    Command(ID_WORKSPACE_SAVE);
    EXPECT_THAT(m_folder.Read("other.seq"), HasSubstr("Fewer jobs"));
    EXPECT_THAT(m_folder.Read("shop.seq"), HasSubstr("EDD"));
}

TEST_F(Workspace, CancellingTheClearingOfSequencesLeavesAllAsItWas)
{
    OpenExample("bakery.seq");
    const TSchedule* active = ActiveSchedule();
    const TDialogScript script(Clicking(IDCANCEL));
    EXPECT_EQ(App().GetDocTemplate(kJobPool).OpenDocumentFile(WriteShopS().c_str()), nullptr);
    EXPECT_EQ(ActiveSchedule(), active);
    EXPECT_THAT(Title(kJobPool), HasSubstr("bakery.job"));
}

TEST_F(Workspace, ClosingOffersToSaveAndStopsOnCancel)
{
    OpenShopS();
    Command(kEdd);
    m_boxes.Answer(IDCANCEL);
    Command(ID_APP_EXIT);
    m_boxes.Answer(IDYES);
    AnswerFile("");
    Command(ID_APP_EXIT);
    EXPECT_TRUE(App().GetMainWnd()->isVisible() && ActiveSchedule());

    m_boxes.Answer(IDYES);
    AnswerFile(m_folder.PathOf("shop"));
    Command(ID_APP_EXIT);
    EXPECT_FALSE(App().GetMainWnd()->isVisible());
    EXPECT_THAT(m_folder.Read("shop.seq"), HasSubstr("EDD"));
}

TEST_F(Workspace, CancelAtALaterQuestionOfClosingKeepsWhatWasDiscardedBeforeIt)
{
    OpenShopS();
    Command(kEdd);
    CDocSmart& jobPool = *App().GetDocTemplate(kJobPool).GetDocument();
    jobPool.SetModifiedFlag();
    m_boxes.Answer(IDNO);
    m_boxes.Answer(IDCANCEL);
    Command(ID_APP_EXIT);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("Seqs"), HasSubstr("shop.job")));
    EXPECT_TRUE(App().GetMainWnd()->isVisible());
    EXPECT_TRUE(ActiveSchedule() && Jobs().GetSize() == 3);
    EXPECT_TRUE(App().GetDocTemplate(kSequence).GetDocument()->IsModified() && jobPool.IsModified());
}

TEST_F(Workspace, RecentWorkspacesSurviveARestartUntilTheyAreGone)
{
    OpenShopS();
    OpenExample("bakery.mch");
    Restart();
    Command(ID_RECENT_WORKSPACE);
    EXPECT_TRUE(ActiveSchedule());

    std::filesystem::remove(m_folder.PathOf("shop.mch"));
    Command(ID_RECENT_WORKSPACE + 1);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("shop.mch")));
    EXPECT_FALSE(FindAction(ID_RECENT_WORKSPACE + 1));
}

TEST_F(Workspace, ConvertFilesWritesAWorkspaceForEachInstance)
{
    Convert("out/first.txt\nignored\n2 2\n0 3\n1 4\n1 2\n-1 0\n"
            "second\r\n\r\n1 1\r\n0 7\r\nEND\n\nthird\n\n1 1\n0 7\n");
    EXPECT_THAT(m_boxes.Take(), ElementsAre());
    EXPECT_TRUE(m_folder.Has("second.job") && !m_folder.Has("third.job"));

    App().OpenWorkspace(m_folder.PathOf("out/first.job").c_str(), true);
    ASSERT_EQ(Jobs().GetSize(), 2);
    EXPECT_EQ(Jobs()[0]->GetTotalProcessingTime(), 7);
    EXPECT_EQ(Jobs()[1]->m_name, "J02");
    EXPECT_EQ(Jobs()[1]->m_route[0]->m_workcenterName, "W02");
    EXPECT_EQ(TotalMachineCount(), 2);
}

TEST_F(Workspace, ConvertFilesStopsAtAFaultAndLeavesNothingBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bad\n\n1 2\n-1 0\n", "Operation-less job 'J01'."},
        {"bad\n\n1 2\n0 1\n0 2\n", "Bad or duplicate operation in"},
        {"bad\n\n1 2\n0 1\n2 2\n", "Bad or duplicate operation in job 'J01'."},
        {"bad\n\n1 2\n0 1\nx\n", "expected"},
        {"bad\n\n1 2000000000\n0 1\n-1 0\n", "9999"},
        {"bad\n\n-1 2\n", "non-negative"},
        {"bad\n\n1 2\n0 3 1 4\n-1 0\n", "Extra characters"},
        {"_bad\n\n1 1\n0 1\n", "Bad filename."},
        {"bad/\n\n1 1\n0 1\n", "Bad filename."},
        {"two/levels/bad\n\n1 1\n0 1\n", "Cannot create a file or directory."}};
    for (const auto& [text, message] : cases) {
        Convert(text);
        EXPECT_THAT(m_boxes.Take(), ElementsAre(AllOf(HasSubstr("bad"), HasSubstr(message))));
        EXPECT_FALSE(m_folder.Has("bad.mch") || m_folder.Has("_bad.mch") || m_folder.Has("bad"));
    }
}

} // namespace
