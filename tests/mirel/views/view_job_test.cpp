#include "corvu/gui/drawing/colors.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_job.h"
#include "tests/mirel/views/tree_fixture.h"

using namespace Testing;

namespace {

/// Rows 0 and 3 are the jobs of shop S.
class ViewJob : public TTreeTest
{
protected:
    ViewJob()
    {
        Open(ShopS());
        ShowTree(kJobPool);
        ClickExpandBox(0);
        ClickExpandBox(3);
    }

    /// From the first to the last pixel of that colour in the row.
    int GetBarLength(int row, COLORREF color) const
    {
        const QImage image = m_tree->viewport()->grab(Row(row).rect).toImage();
        QRect bar;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (CorvuGui::FromQColor(image.pixelColor(x, y)) == color)
                    bar |= QRect(x, y, 1, 1);
            }
        }
        return bar.width();
    }
};

TEST_F(ViewJob, ShowsTheTimingOnlyWhileAScheduleIsActive)
{
    EXPECT_EQ(Print(), TTexts{"1 ID Wght Rls Due Pr.tm. Stat. Bgn End T wT "
                              "J1 1 0 0 5 0 6 6 6 M1 3 A 0 3 M2 2 A 4 6 "
                              "J2 1 0 0 5 0 5 5 5 M2 4 A 0 4 M1 1 A 4 5"});
    App().ClearSequences(false);
    EXPECT_EQ(m_tree->GetColumns().size(), 6U);
    EXPECT_EQ(GetExpanded(), (TRows{0, 3}));

    Open(ShopOfHugeTimes());
    ShowTree(kJobPool);
    ClickExpandBox(0);
    ClickExpandBox(4);
    EXPECT_EQ(Print(),
              TTexts{"1 ID Wght Rls Due Pr.tm. Stat. Bgn End T wT "
                     "A 1 0 0 2147483647 0 2147483647 2147483647 2147483647 M 2147483647 A 0 2147483647 "
                     "B 1 0 0 1 2147483647 2147483648 2147483648 2147483648 M 1 A 2147483647 2147483648 "
                     "C 1 0 0 2147483639 2147483648 4294967287 4294967287 4294967287 "
                     "M 2147483638 A 2147483648 4294967286 N 1 A 4294967286 4294967287"});
    // The bars of A and C on M (rows 1 and 5) are almost as long as the longest time, A's own.
    constexpr COLORREF kOrange = RGB(255, 160, 0);
    Workcenters()[0]->m_color = kOrange;
    EXPECT_GT(GetBarLength(1, kOrange), 50);
    EXPECT_NEAR(GetBarLength(5, kOrange), GetBarLength(1, kOrange), 1);
}

TEST_F(ViewJob, BarsFollowTheTimesAndOutliveTheirWorkcenter)
{
    constexpr COLORREF kOrange = RGB(255, 160, 0);
    Workcenters()[1]->m_color = kOrange;
    EXPECT_NEAR(GetBarLength(4, kOrange), 2 * GetBarLength(2, kOrange), 4);
    const CViewTree* jobPool = m_tree;

    ShowTree(kMachinePark);
    Click(1);
    TDialogScript script(Answer(IDYES));
    script.Then(Answer(IDNO));
    Press(Qt::Key_Delete);
    EXPECT_EQ(GetNames(), "M1");

    ShowTree(kJobPool);
    ASSERT_EQ(m_tree, jobPool);
    EXPECT_EQ(GetBarLength(4, kOrange), 0);
    const QRect row = Row(4).rect;
    const QImage image = m_tree->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(row.left() + row.width() / 2, row.top() + 5), Qt::white);
}

TEST_F(ViewJob, ALongNumberKeepsItsFirstDigitInANarrowColumn)
{
    ShowTree(kJobPool, {300, 200});
    const auto paintWithDueDate = [this](int due) {
        Jobs()[0]->m_due = due;
        return m_tree->viewport()->grab().toImage();
    };
    EXPECT_NE(paintWithDueDate(1234567), paintWithDueDate(9234567));
}

TEST_F(ViewJob, OpeningARowShowsItsJobOrWithoutSchedulesEditsIt)
{
    DoubleClick(2);
    ASSERT_TRUE(App().GetJobWindow());
    EXPECT_EQ(App().GetJobWindow()->GetSelectedOperation(), Jobs()[0]->m_route[1]);
    Click(3);
    EXPECT_EQ(App().GetJobWindow()->GetSelectedOperation(), Jobs()[1]->m_route[0]);

    App().ClearSequences(false);
    TDialogScript script([](TDialogDriver& dialog) { EXPECT_EQ(dialog.Text(IDC_JOB), "J2"); });
    script.Then([](TDialogDriver& dialog) {
        dialog.Type(IDC_PROCESSING_TIME, "9");
        dialog.Click(IDOK);
    });
    DoubleClick(3);
    DoubleClick(4);
    EXPECT_EQ(Text(3, 4), "10");
}

TEST_F(ViewJob, AJobWithoutOperationsIsSelectedButNotOpened)
{
    App().ClearSequences(false);
    Jobs()[1]->m_route.DestroyAll();
    m_tree->viewport()->grab();
    ASSERT_EQ(GetRowCount(), 4) << "a deletion is noticed without an update of the document";

    const TDialogScript noDialogs;
    DoubleClick(3);
    Press(Qt::Key_Return);
    EXPECT_EQ(GetSelected(), TRows{3});
}

TEST_F(ViewJob, AddedJobsTakeTheNextNamesAndTheLastRoute)
{
    TDialogScript script(Answer(IDNO));
    script.Then([](TDialogDriver& dialog) {
        dialog.Type(IDC_JOB_COUNT, "2");
        dialog.Click(IDOK);
    });
    m_tree->SendCommand(ID_JOB_ADD);
    EXPECT_EQ(GetNames(), "J1 M1 M2 J2 M2 M1 J3 M2 M1 J4 M2 M1");
    EXPECT_NE(Jobs()[2]->m_color, Jobs()[3]->m_color);

    Click(0);
    Click(6, Qt::ControlModifier);
    script.Then(Answer(IDNO)).Then(Answer(IDYES));
    Press(Qt::Key_Delete);
    EXPECT_EQ(Jobs().GetSize(), 4);
    Press(Qt::Key_Delete);
    EXPECT_EQ(GetNames(), "J2 M2 M1 J4 M2 M1");
}

TEST_F(ViewJob, AJobGoesWithItsLastOperationAndANewOneFollowsTheSelected)
{
    Click(1);
    EXPECT_FALSE(m_tree->IsCommandEnabled(ID_OPERATION_ADD)) << "J1 visits every workcenter";
    Click(4, Qt::ShiftModifier);
    TDialogScript script(Answer(IDYES));
    script.Then(Answer(IDNO));
    Press(Qt::Key_Delete);
    EXPECT_EQ(GetNames(), "J2 M1");

    Click(1);
    script.Then(Answer(IDOK));
    m_tree->SendCommand(ID_OPERATION_ADD);
    EXPECT_EQ(GetNames(), "J2 M1 M2");

    App().ClearSequences(false);
    SetShopType(EShopType::Flow);
    App().UpdateData(kJobPool, true);
    Click(1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Beeps(), 1);
}

} // namespace
