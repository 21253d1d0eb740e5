#include "mirel/views/view_obj.h"

#include "mirel/app/dialogs/dlg_obj2.h"
#include "mirel/views/objective_plot.h"
#include "tests/mirel/views/view_fixture.h"

using namespace Testing;

namespace {

class ViewObj : public TViewTest
{
protected:
    ViewObj()
    {
        Open(ShopSWithTwoSchedules());
        m_chart = &Show<CViewObj>(kObjectiveChart);
    }

    void Click(const QRect& rect, QEvent::Type type = QEvent::MouseButtonPress) const
    {
        SendMouse(*m_chart, type, rect.center());
    }

    CViewObj* m_chart;
};

TEST_F(ViewObj, TheLegendActivatesAndHidesSchedules)
{
    const CViewObj::TRectData second = m_chart->GetLegend().at(1);
    Click(second.entry);
    EXPECT_EQ(ActiveSchedule()->m_name, "T");
    EXPECT_FALSE(App().GetDocument(kSequence)->IsModified());

    Click(second.box);
    const auto bars = m_chart->CreatePlot().GetMarks();
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_NEAR(bars[0].rect.height(), 432, 1);
    EXPECT_EQ(m_chart->GetLegend().size(), 2U);
}

TEST_F(ViewObj, ADoubleClickEditsTheActiveScheduleOrElseTheObjectives)
{
    const auto choosesObjectives = [](bool expected) {
        return [expected](TDialogDriver& dialog) {
            EXPECT_EQ(dynamic_cast<CDlgObj2*>(&dialog.Window()) != nullptr, expected);
        };
    };
    TDialogScript script(choosesObjectives(false));
    script.Then(choosesObjectives(true));
    Click(m_chart->GetLegend().at(0).entry, QEvent::MouseButtonDblClick);
    Click(QRect(50, 50, 1, 1), QEvent::MouseButtonDblClick);
}

TEST_F(ViewObj, TheLegendGoesWithTheSchedules)
{
    const CViewObj::TRectData old = m_chart->GetLegend().at(1);
    App().ClearSequences(false);
    EXPECT_TRUE(m_chart->GetLegend().empty());
    Click(old.entry);
    Click(old.box);
    EXPECT_FALSE(ActiveSchedule());
}

TEST_F(ViewObj, BitsBeyondTheObjectivesAreIgnored)
{
    const QImage bars = m_chart->viewport()->grab().toImage();
    m_chart->SetObjectiveMask(~0xFF | 1 << kMakespan);
    EXPECT_EQ(m_chart->viewport()->grab().toImage(), bars);

    // With no objective at all, not even the legend is drawn.
    m_chart->SetObjectiveMask(0);
    const QImage blank = m_chart->viewport()->grab().toImage();
    m_chart->SetObjectiveMask(1 << 8);
    EXPECT_EQ(m_chart->viewport()->grab().toImage(), blank);

    m_chart->SetObjectiveMask(-1);
    EXPECT_EQ(m_chart->CreatePlot().GetAxisCount(), kObjectiveCount);
    EXPECT_EQ(TObjectivePlot(~0xFFU | 1U << kMakespan, {}).GetAxisCount(), 1);
    ASSERT_TRUE(m_chart->OnFilePrint(true));
    EXPECT_THAT(GetPrintedPages(0), testing::ElementsAre(testing::HasSubstr("S T Time")));
}

} // namespace
