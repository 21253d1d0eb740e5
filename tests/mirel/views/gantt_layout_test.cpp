#include "tests/mirel/views/gantt_fixture.h"

#include "corvu/gui/drawing/text_drawing.h"

#include <climits>

using namespace CorvuGui;
using namespace Testing;

namespace {

class GanttLayout : public TViewTest
{
protected:
    /// Such as "0:9-31 1:9-31", the page, top and bottom of each row.
    std::string Rows() const
    {
        QStringList rows;
        for (const TWorkcenter* workcenter : Workcenters()) {
            for (const TMachine* machine : workcenter->m_machines) {
                if (CViewGantt::TPosition row; m_layout.GetPosition(machine, row))
                    rows << QString("%1:%2-%3").arg(row.page).arg(row.top).arg(row.bottom);
            }
        }
        return rows.join(' ').toStdString();
    }

    CViewGantt::TDDGantt m_layout{false};
};

} // namespace

TEST_F(GanttLayout, WorkcentersAreSetOffByAGap)
{
    Open(FlexibleShop());
    ASSERT_TRUE(m_layout.LayoutRows(8, INT_MAX, 1, false));
    EXPECT_EQ(Rows(), "0:9-31 0:40-62 0:80-102");
    EXPECT_EQ(m_layout.m_totalHeight, 111);
    EXPECT_EQ(CViewGantt::GetRowUnits(), 14);
}

TEST_F(GanttLayout, RowsBreakIntoPages)
{
    Open({"Flexible:\nWorkcenter: A\nMachine: A1\nWorkcenter: B\nMachine: B1\nMachine: B2\n", "", ""});
    const struct
    {
        int pageHeight;
        int pageLimit;
        bool keepTogether;
        const char* rows;
    } cases[] = {
        {111, 1, true, "0:9-31 0:49-71 0:80-102"},
        {110, 1, false, "no fit"},
        {110, 2, false, "0:9-31 0:49-71 1:9-31"},
        {110, 2, true, "0:9-31 1:9-31 1:40-62"},
        {70, 9, false, "0:9-31 1:9-31 2:9-31"},
        {70, 9, true, "no fit"},
        {39, 9, false, "no fit"},
    };
    for (const auto& test : cases) {
        const bool fits = m_layout.LayoutRows(8, test.pageHeight, test.pageLimit, test.keepTogether);
        EXPECT_EQ(fits ? Rows() : "no fit", test.rows) << test.pageHeight << ", " << test.pageLimit;
    }
}

TEST_F(GanttLayout, FittingLeavesTheLayoutOfAScaleThatFits)
{
    Open(FlexibleShop());
    ASSERT_TRUE(m_layout.FitScale(1, 33, 111, 1, false));
    EXPECT_EQ(m_layout.m_verticalScale, 8);
    EXPECT_EQ(Rows(), "0:9-31 0:40-62 0:80-102");

    ASSERT_TRUE(m_layout.FitScale(1, 5, 111, 1, false));
    EXPECT_EQ(m_layout.m_verticalScale, 5);
    EXPECT_FALSE(m_layout.FitScale(1, 5, 10, 1, false));
}

TEST_F(GanttLayout, RulerStepsAreRoundAndLeaveRoomForLabels)
{
    TDrawContext dc(TDeviceInfo::OfScreen());
    const QFont font = m_layout.CreateRulerFont(dc);
    const int room = GetFontSize(&dc, &font, "1000").width() * 3 / 2;
    const struct
    {
        double timeUnderLabel;
        TTime major;
        TTime minor;
    } cases[] = {{0.5, 1, 1},  {1.5, 2, 1},   {4, 5, 1},      {6, 10, 5},
                 {45, 50, 10}, {51, 100, 50}, {199, 200, 100}};
    for (const auto& test : cases) {
        m_layout.m_horizontalScale = room / test.timeUnderLabel;
        m_layout.ComputeRulerSteps(dc, 1000);
        EXPECT_EQ(std::pair(m_layout.m_majorStep, m_layout.m_minorStep), std::pair(test.major, test.minor));
    }

    // The label of a time beyond 32 bits is measured with all its digits.
    const int hugeRoom = GetFontSize(&dc, &font, "4294967297").width() * 3 / 2;
    m_layout.m_horizontalScale = hugeRoom / 4.5e8;
    m_layout.ComputeRulerSteps(dc, 4'294'967'297);
    EXPECT_EQ(std::pair(m_layout.m_majorStep, m_layout.m_minorStep),
              std::pair(TTime(500'000'000), TTime(100'000'000)));
}

TEST_F(GanttLayout, OnlyPaperHasATickAtTimeZero)
{
    const TDrawContext dc(TDeviceInfo{.size = {500, 20}});
    for (const bool printer : {false, true}) {
        CViewGantt::TDDGantt layout(printer);
        layout.m_majorStep = 50;
        layout.m_minorStep = 10;
        layout.m_lastTime = 200;
        layout.ComputeRulerRange(dc, 400);
        EXPECT_EQ(layout.m_firstTick, printer ? 0 : 10);
        EXPECT_EQ(layout.m_endOfTicks, printer ? 200 : 400);
    }
}

TEST_F(GanttLayout, HugeTimesDoNotWrapAround)
{
    m_layout.m_horizontalScale = 38;
    EXPECT_GT(m_layout.TimeToX(5'000'000'000), m_layout.TimeToX(1'000'000));

    // C runs on M from 2^31 to 2^32 - 10.
    Open(ShopOfHugeTimes());
    m_layout.m_horizontalScale = 0.01;
    const QRect tile = m_layout.GetOperationRect(*Jobs().FindKey("C")->FindOperation("M"), {0, 0, 10});
    EXPECT_EQ(std::pair(tile.left(), tile.left() + tile.width()), std::pair(21'474'836, 42'949'672));
}
