#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "mirel/app/dialogs/dlg_job.h"
#include "mirel/app/dialogs/dlg_manual.h"
#include "mirel/app/dialogs/dlg_perform.h"
#include "mirel/app/dialogs/dlg_style.h"

#include <QApplication>
#include <climits>

namespace Testing {
namespace {

/// J1 and J2 on W1 and W2, with the schedule "EDD" of makespan 9.
class ScheduleDialogs : public TDialogTest
{
protected:
    ScheduleDialogs()
    {
        MakeShop(EShopType::Job, 2);
        AddJob("J1", {{"W1", 3}, {"W2", 4}}, 9);
        AddJob("J2", {{"W1", 2}, {"W2", 2}}, 3);
        AddSchedule();
    }

    static void TypeGrey(const TDialogDriver& style, const char* level)
    {
        for (int channel = 0; channel < 3; ++channel)
            style.Type(IDC_FIRST_CHANNEL + channel, level);
    }

    static TDialogDriver OpenJobWindow(TOperation* operation)
    {
        App().ShowJobWindow();
        App().UpdateModelessWindows(operation);
        ShowAndActivate(*App().GetJobWindow());
        return TDialogDriver(*App().GetJobWindow());
    }
};

TEST_F(ScheduleDialogs, ManualEntryEndsOnlyWithAWholeSchedule)
{
    TSchedule schedule;
    schedule.AddMissingSequences();
    CDlgManual dialog(schedule);
    const int result = RunModal(dialog, [&](TDialogDriver& manual) {
        manual.Type(IDC_SEQUENCE, "J1;J9\n");
        EXPECT_EQ(m_boxes.Take(), TTexts{"Job 'J9' does not exist."});
        EXPECT_EQ(manual.Text(IDC_MACHINE), "W1");
        manual.Type(IDC_SEQUENCE, " j1 ;; J2\n");
        EXPECT_EQ(manual.Text(IDC_MACHINE), "W2");
        manual.Click(IDC_PREVIOUS);
        EXPECT_EQ(manual.Text(IDC_SEQUENCE), "J1;J2");
        manual.Press(Qt::Key_Return);
        manual.Type(IDC_SEQUENCE, "J1;J1;J2\n");
        EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::HasSubstr("more than once")));

        manual.Type(IDC_SCHEDULE, "edd");
        manual.Type(IDC_RUNNING_TIME, "30");
        m_boxes.Answer(IDCANCEL);
        manual.Type(IDC_SEQUENCE, "J2;J1\n");
        EXPECT_EQ(m_boxes.Take(), TTexts{"Overwrite schedule edd?"});
        manual.Type(IDC_SCHEDULE, "Mine\n");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(schedule.m_name, "Mine");
    EXPECT_EQ(schedule.m_values[kRunningTime], 30);
    EXPECT_EQ(schedule.m_values[kMakespan], 11);
}

TEST_F(ScheduleDialogs, StyleRefusesExtremeColoursAndTakenNames)
{
    TSchedule& schedule = AddSchedule("Other");
    const TDialogScript script([&](TDialogDriver& style) {
        TypeGrey(style, "245");
        style.Click(IDOK);
        EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::StartsWith("The color is too light")));
        TypeGrey(style, "20");
        style.Type(IDC_NAME, "edd");
        style.Click(IDOK);
        EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::StartsWith("Duplicate schedule ID")));

        style.Window<CDlgStyle>().SetDlgItemText(IDC_FIRST_CHANNEL, "300");
        style.Item(IDC_FIRST_CHANNEL_SLIDER + 2).setFocus();
        style.Press(Qt::Key_Right);
        EXPECT_EQ(style.Text(IDC_FIRST_CHANNEL + 2), "21");
        style.Type(IDC_NAME, "Best");
        style.Type(IDC_RUNNING_TIME, "8");
        style.Click(IDOK);
    });
    EXPECT_TRUE(CDlgStyle::EditSchedule(schedule));
    EXPECT_EQ(std::tuple(schedule.m_name, schedule.m_color, schedule.m_values[kRunningTime]),
              std::tuple("Best", RGB(20, 20, 21), 8));
}

TEST_F(ScheduleDialogs, ARunningTimeBeyondTheTypableOneSurvives)
{
    TSchedule& schedule = *Schedules()[0];
    schedule.m_values[kRunningTime] = 12345;
    const TDialogScript script([](TDialogDriver& style) {
        EXPECT_EQ(style.Text(IDC_RUNNING_TIME), "12345");
        TypeGrey(style, "90");
        style.Click(IDOK);
    });
    EXPECT_TRUE(CDlgStyle::EditSchedule(schedule));
    EXPECT_EQ(m_boxes.Take(), TTexts());
    EXPECT_EQ(std::tuple(schedule.m_color, schedule.m_values[kRunningTime]),
              std::tuple(RGB(90, 90, 90), 12345));
}

TEST_F(ScheduleDialogs, AJobsColourCanBeChosenBeforeItsName)
{
    TJob& edited = *Jobs()[0];
    App().ClearSequences(false);
    EditJobs({&edited}, [](TDialogDriver& job) {
        job.Type(IDC_JOB, "");
        const TDialogScript script([](TDialogDriver& style) {
            EXPECT_EQ(style.Title(), "Job Style");
            EXPECT_EQ(style.Text(IDC_NAME_LABEL), "job &ID");
            EXPECT_FALSE(style.IsShown(IDC_RUNNING_TIME));
            TypeGrey(style, "200");
            style.Click(IDOK);
        });
        job.Click(IDC_STYLE);
        job.Type(IDC_JOB, "J1");
        job.Click(IDOK);
    });
    EXPECT_EQ(edited.m_color, RGB(200, 200, 200));
}

TEST_F(ScheduleDialogs, TheJobWindowChangesTheJobInEverySchedule)
{
    const TSchedule& inactive = *ActiveSchedule();
    AddSchedule("Second");
    App().OnShopPerformance();
    const TDialogDriver performance(*App().GetPerformanceWindow());
    TJob& job = *Jobs()[0];
    const TDialogDriver window = OpenJobWindow(job.m_route[1]);
    EXPECT_EQ(window.Title(), "J1");
    EXPECT_EQ(window.Text(IDC_STARTED) + " " + window.Text(IDC_COMPLETED), "2 9");

    window.Type(IDC_DUE, "5\n");
    window.Type(IDC_WEIGHT, "3");
    window.Press(Qt::Key_Tab);
    EXPECT_EQ(window.Text(IDC_WEIGHTED_TARDINESS), "12");
    EXPECT_EQ(inactive.m_values[kTotalWeightedTardiness], 13);
    EXPECT_EQ(performance.Text(IDC_FIRST_VALUE + int(kTotalWeightedTardiness)), "13");
    EXPECT_TRUE(IsModified(kJobPool));

    for (const char* refused : {"-1\n", "10000\n", "x\n"}) {
        window.Type(IDC_RELEASE, refused);
        EXPECT_EQ(window.Text(IDC_RELEASE), "0");
    }
    window.Type(IDC_DUE, "77");
    ShowAndActivate(performance.Window());
    EXPECT_EQ(window.Text(IDC_DUE), "5");
    EXPECT_EQ(job.m_due, 5);

    // A shop file may hold operations this long; the values shown then pass 32 bits. J2, released at 1, holds
    // W1 until 2^31, so J1 runs there from 2147483648 to 4294967295 and on W2 until 6442450942.
    job.m_route[0]->m_time = job.m_route[1]->m_time = 2147483647;
    Jobs()[1]->m_route[0]->m_time = 2147483647;
    Jobs()[1]->m_release = 1;
    ShowAndActivate(window.Window());
    window.Type(IDC_WEIGHT, "9999");
    window.Press(Qt::Key_Tab);
    EXPECT_EQ(window.Text(IDC_STARTED), "2147483648");
    // Each operation's time, machine, setup (status pair), start and stop.
    EXPECT_EQ(PaintedTexts(window.Item(IDC_LIST)),
              "2147483647|W1|0 (AA)|2147483648|4294967295|2147483647|W2|0 (AA)|4294967295|6442450942");
    const TTime weighted = job.GetWeightedTardiness();
    EXPECT_EQ(weighted, (job.GetCompletion() - 5) * 9999);
    EXPECT_GT(weighted, TTime(1) << 32);
    EXPECT_EQ(window.Text(IDC_WEIGHTED_TARDINESS), std::to_string(weighted));
    EXPECT_GT(job.GetCompletion() - 5, TTime(INT_MAX));
    EXPECT_EQ(window.Text(IDC_COMPLETED), std::to_string(job.GetCompletion()));
    EXPECT_EQ(window.Text(IDC_TARDINESS), std::to_string(job.GetCompletion() - 5));
    EXPECT_EQ(performance.Text(IDC_FIRST_VALUE + int(kTotalWeightedTardiness)),
              std::to_string(ActiveSchedule()->m_values[kTotalWeightedTardiness]));
    EXPECT_GT(ActiveSchedule()->m_values[kTotalWeightedTardiness], weighted);
}

TEST_F(ScheduleDialogs, TheJobWindowSelectsRecoloursAndCloses)
{
    TJob& job = *Jobs()[0];
    const TDialogDriver window = OpenJobWindow(job.m_route[1]);
    window.Choose(IDC_LIST, 0);
    EXPECT_EQ(App().GetJobWindow()->GetSelectedOperation(), job.m_route[0]);

    const TDialogScript script([](TDialogDriver& style) {
        TypeGrey(style, "180");
        style.Click(IDOK);
    });
    window.Click(IDC_STYLE);
    EXPECT_EQ(job.m_color, RGB(180, 180, 180));

    window.Click(IDCANCEL);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(App().GetJobWindow());
    EXPECT_FALSE(window.IsOpen());
}

} // namespace
} // namespace Testing
