#include "tests/mirel/views/view_fixture.h"

using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class FileCommands : public TViewTest
{
protected:
    void Append(EWindow window, const char* name, const std::string& text)
    {
        AnswerFile(m_folder.Write(name, text));
        EXPECT_TRUE(App().GetView(window)->SendCommand(ID_FILE_APPEND));
    }

    static std::string EnabledIn(unsigned command)
    {
        std::string marks;
        for (const EWindow window : kAllWindows)
            marks += App().GetView(window)->IsCommandEnabled(command) ? 'x' : '-';
        return marks;
    }
};

} // namespace

TEST_F(FileCommands, NeedAFileOrSomethingToShow)
{
    EXPECT_EQ(EnabledIn(ID_FILE_OPEN), "xxx--x");
    EXPECT_EQ(EnabledIn(ID_FILE_SAVE), "------");
    EXPECT_EQ(EnabledIn(ID_FILE_PRINT), "------");

    Open(ShopS());
    EXPECT_EQ(EnabledIn(ID_FILE_SAVE_AS), "xxx--x");
    EXPECT_EQ(EnabledIn(ID_FILE_PRINT_PREVIEW), "xxxxxx");

    App().GetView(kLogBook)->SendCommand(ID_FILE_NEW);
    EXPECT_EQ(EnabledIn(ID_FILE_SAVE), "xx----");
}

TEST_F(FileCommands, AppendingToAnEmptyLogActivatesTheFirstSchedule)
{
    Open({ShopS().machines, ShopS().jobs, ""});
    Append(kSequence, "more.seq", ShopS().schedules);
    ASSERT_NE(ActiveSchedule(), nullptr);
    EXPECT_EQ(ActiveSchedule()->m_name, "S");
    EXPECT_TRUE(App().GetDocument(kSequence)->IsModified());
}

TEST_F(FileCommands, AppendingABadFileIsReportedAndShowsWhatWasRead)
{
    Open({ShopS().machines, ShopS().jobs, ""});
    Append(kSequence, "bad.seq", ShopS().schedules + "Schedule: T\nMachine: Nowhere\n");
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("File load error")));
    EXPECT_NE(ActiveSchedule(), nullptr);
    EXPECT_TRUE(App().GetDocument(kSequence)->IsModified());
}

TEST_F(FileCommands, AppendingJobsAsksToClearTheSchedules)
{
    Open(ShopS());
    const TDialogScript script([](TDialogDriver& question) { question.Click(IDCANCEL); });
    Append(kJobPool, "more.job", "Shop: Job\nJob: J3\nOper: M1;1;A\n");
    EXPECT_EQ(Jobs().GetSize(), 2);
    EXPECT_NE(ActiveSchedule(), nullptr);
}
