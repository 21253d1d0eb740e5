#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/view.h"
#include "tests/support/app/workbench.h"

#include <QAbstractButton>
#include <QTest>

using namespace Testing;
using testing::HasSubstr;

namespace {

constexpr unsigned kEdd = ID_RULE_FIRST + unsigned(ERule::EDD);

class Services : public TWorkbenchTest
{
protected:
    Services() { OpenShopS(); }
};

TEST_F(Services, SavingBeforeClearingKeepsEverythingUntilTheSchedulesAreStored)
{
    Command(kEdd);
    QTest::keyClick(&App().GetView(kJobPool)->GetWidget(), Qt::Key_Down);
    App().WriteUserInt("View", "Confirm", kConfirmAlways);
    const int jobs = Jobs().GetSize();
    {
        const TDialogScript script(Clicking(IDOK));
        AnswerFile("");
        Command(kJobPool, ID_JOB_DELETE);
    }
    EXPECT_EQ(Jobs().GetSize(), jobs);
    EXPECT_TRUE(ActiveSchedule());

    const TDialogScript script(Clicking(IDOK));
    AnswerFile(m_folder.PathOf("saved.seq"));
    Command(kJobPool, ID_JOB_DELETE);
    EXPECT_EQ(Jobs().GetSize(), jobs - 1);
    EXPECT_TRUE(Schedules().IsEmpty());
    EXPECT_THAT(m_folder.Read("saved.seq"), HasSubstr("EDD"));
    EXPECT_FALSE(App().GetDocument(kSequence)->IsModified());
    for (const EWindow window : {kSequence, kGanttChart, kLogBook, kObjectiveChart})
        EXPECT_EQ(Title(window).find("EDD"), std::string::npos) << Title(window);
}

TEST_F(Services, TheOptionsSurviveARestart)
{
    {
        const TDialogScript script([](TDialogDriver& options) {
            options.Click(IDC_FIRST_CONFIRM_LEVEL + 1);
            options.Type(IDC_FONT_SIZE, "12");
            options.Click(IDOK);
        });
        Command(ID_TOOLS_OPTIONS);
    }
    Restart();
    EXPECT_EQ(App().GetUserInt("View", "Confirm", -1), 1);
    const TDialogScript script([](TDialogDriver& options) {
        EXPECT_EQ(options.Text(IDC_FONT_SIZE), "12");
        EXPECT_TRUE(options.Item<QAbstractButton>(IDC_FIRST_CONFIRM_LEVEL + 1).isChecked());
        options.Click(IDCANCEL);
    });
    Command(ID_TOOLS_OPTIONS);
}

} // namespace
