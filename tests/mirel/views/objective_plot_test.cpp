#include "mirel/views/objective_plot.h"

#include "corvu/gui/drawing/draw_context.h"
#include "mirel/app/objective_label.h"
#include "mirel/model/schedule.h"
#include "mirel/views/legend_layout.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ranges>
#include <vector>

using namespace CorvuGui;

namespace {

constexpr unsigned kMakespanBit = 1U << kMakespan;
constexpr unsigned kFlowTimeBit = 1U << kTotalFlowTime;
constexpr unsigned kLateJobsBit = 1U << kLateJobs;
constexpr unsigned kWeightedFlowTimeBit = 1U << kTotalWeightedFlowTime;
constexpr unsigned kWeightedTardinessBit = 1U << kTotalWeightedTardiness;

/// The plot's plane, one unit a pixel.
constexpr QRect kPlane(-500, -500, 1000, 1000);

QImage PaintPlane(const std::function<void(TDrawContext&)>& draw)
{
    QImage image(kPlane.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TDrawContext dc(painter);
        dc.SetTextColor(kBlack);
        draw(dc);
    }
    return image;
}

class ObjectivePlot : public testing::Test
{
protected:
    ObjectivePlot()
    {
        m_short.m_values[kMakespan] = 6;
        m_short.m_values[kTotalFlowTime] = 20;
        m_long.m_values[kMakespan] = 10;
        m_long.m_values[kTotalFlowTime] = 5;
    }

    TObjectivePlot Plot(unsigned mask) const { return {mask, {&m_short, &m_long}}; }

    TSchedule m_short;
    TSchedule m_long;
};

TEST_F(ObjectivePlot, BarsAreScaledByHiddenSchedulesToo)
{
    auto bars = Plot(kMakespanBit).GetMarks();
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_NEAR(bars[0].rect.height(), 432, 1);
    EXPECT_NEAR(bars[1].rect.height(), 720, 1);
    EXPECT_EQ(bars[0].rect.bottomLeft(), QPoint(-236, 349));
    EXPECT_EQ(bars[1].rect.bottomLeft(), QPoint(107, 349));
    EXPECT_EQ(bars[1].rect.width(), 228);

    m_long.m_shown = false;
    bars = Plot(kMakespanBit).GetMarks();
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_EQ(bars[0].schedule, &m_short);
    EXPECT_NEAR(bars[0].rect.height(), 432, 1);
}

TEST_F(ObjectivePlot, BarsTakeValuesOfAnySize)
{
    EXPECT_EQ(Plot(kLateJobsBit).GetMarks().at(0).rect.height(), 20);

    m_short.m_values[kMakespan] = 6'000'000'000;
    m_long.m_values[kMakespan] = 10'000'000'000;
    EXPECT_NEAR(Plot(kMakespanBit).GetMarks().at(0).rect.height(), 432, 1);
}

TEST_F(ObjectivePlot, TwoObjectivesGiveAScatterPlotWithTheFirstAcross)
{
    const auto points = Plot(kFlowTimeBit | kMakespanBit).GetMarks();
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[1].rect.size(), QSize(30, 30));
    EXPECT_NEAR(points[1].rect.left() + 15, -350 + 720, 1);
    EXPECT_NEAR(points[1].rect.top() + 15, 350 - 180, 1);
}

TEST_F(ObjectivePlot, ThreeObjectivesGiveARadarChartThatTurnsClockwiseFromBelow)
{
    const TObjectivePlot plot = Plot(kMakespanBit | kLateJobsBit | kFlowTimeBit);
    EXPECT_TRUE(plot.GetMarks().empty());
    EXPECT_EQ(plot.GetRadarPoint(0, 10), QPoint(0, 427));
    EXPECT_EQ(plot.GetRadarPoint(1, 0), QPoint(-19, -11));
    EXPECT_EQ(plot.GetRadarPoint(2, 20), QPoint(370, -213));
}

TEST_F(ObjectivePlot, ARadarLabelLiesBesideTheEndOfItsAxisTowardsTheMiddle)
{
    // The ends lie at 472 from the middle. Those of four axes across the chart are a hair off the vertical:
    // (-472, 0), (0, -472) and (472, 0).
    const struct
    {
        unsigned mask;
        int axis;
        QPoint corner;
    } cases[] = {
        {kMakespanBit | kLateJobsBit | kFlowTimeBit, 0, {15, 402}},
        {kMakespanBit | kLateJobsBit | kFlowTimeBit, 1, {-394, -306}},
        {kMakespanBit | kLateJobsBit | kFlowTimeBit, 2, {289, -306}},
        {0b1111, 1, {-457, 8}},
        {0b1111, 2, {15, -464}},
        {0b1111, 3, {352, 8}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        EXPECT_EQ(Plot(expected.mask).PlaceRadarLabel(expected.axis), QRect(expected.corner, QSize(120, 70)));
    }
}

TEST_F(ObjectivePlot, ARadarAxisWritesItsLabelLeftAlignedInItsBoxAndLetsItRunOut)
{
    // Without shown schedules the chart is its axes, their ticks and their labels.
    m_short.m_shown = m_long.m_shown = false;
    // Three axes, with the wide label of the weighted flow time on the left, and six, whose ends lie on
    // every side of the middle.
    const struct
    {
        unsigned mask;
        std::vector<QPoint> corners;
    } charts[] = {
        {kMakespanBit | kWeightedFlowTimeBit | kWeightedTardinessBit, {{15, 402}, {-394, -306}, {289, -306}}},
        {0b111111, {{15, 402}, {-394, 244}, {-394, -306}, {15, -464}, {289, -306}, {289, 244}}},
    };
    int wideLabels = 0;
    for (const auto& [mask, corners] : charts) {
        SCOPED_TRACE(mask);
        const TObjectivePlot plot = Plot(mask);
        const QImage chart = PaintPlane([&](TDrawContext& dc) { plot.Draw(dc, kPlane.width()); });
        const QImage expected = PaintPlane([&](TDrawContext& dc) {
            dc.MapOnto(kPlane, QRect(QPoint(), kPlane.size()));
            dc.SetTextAlign(TTextAlign::Left);
            auto corner = corners.begin();
            for (int objective = 0; objective < kObjectiveCount; ++objective)
                if ((mask & 1U << objective) != 0)
                    wideLabels +=
                        DrawObjectiveLabel(dc, QRect(*corner++, QSize(120, 70)), objective, false) > 120;
        });

        // Off the axes, which end 472 from the middle with ticks that reach 10 across, 5 wide, the chart
        // shows the labels and nothing else.
        const auto onAxis = [&](QPointF point) {
            return std::ranges::any_of(std::views::iota(0, int(corners.size())), [&](int axis) {
                const double angle = 2 * std::numbers::pi / double(corners.size()) * axis;
                const QPointF end(-std::sin(angle) * 472, std::cos(angle) * 472);
                const double along =
                    std::clamp(QPointF::dotProduct(point, end) / QPointF::dotProduct(end, end), 0.0, 1.0);
                const QPointF across = point - along * end;
                return std::hypot(across.x(), across.y()) < 15;
            });
        };
        int differing = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                if (!onAxis(QPointF(x, y) + kPlane.topLeft()) && chart.pixel(x, y) != expected.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
    // So a clipped label would show.
    EXPECT_EQ(wideLabels, 1);
}

TEST(LegendLayout, HasTheSameProportionsOnPaper)
{
    EXPECT_EQ(TLegendLayout({6000, 3000}, {400, 120}, 3, 960).GetEntryRect(0), QRect(3400, 200, 800, 200));
}

TEST(LegendLayout, LeavesTheLargestSquareAndGrowsASmallArea)
{
    // Entries of 100 x 20, with a margin of 20 and gaps of 20 and 10.
    constexpr QSize kName(40, 12);
    const struct
    {
        QSize area;
        QSize extent;
        int side;
        QPoint firstEntry;
        QPoint thirdEntry;
    } cases[] = {
        {{600, 300}, {600, 300}, 300, {340, 20}, {340, 80}},
        {{300, 600}, {300, 600}, 300, {40, 320}, {40, 380}},
        {{400, 400}, {400, 400}, 340, {40, 360}, {280, 360}},
        {{380, 300}, {380, 300}, 240, {40, 260}, {280, 260}}, // a tie
        {{200, 140}, {290, 150}, 150, {190, 20}, {190, 80}},
        {{100, 200}, {150, 270}, 150, {40, 170}, {40, 230}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const TLegendLayout layout(expected.area, kName, 3);
        EXPECT_EQ(layout.GetExtent(), expected.extent);
        EXPECT_EQ(layout.GetChartSide(), expected.side);
        EXPECT_EQ(layout.GetEntryRect(0), QRect(expected.firstEntry, QSize(80, 20)));
        EXPECT_EQ(layout.GetEntryRect(2).topLeft(), expected.thirdEntry);
        EXPECT_EQ(layout.GetBoxRect(0), QRect(expected.firstEntry + QPoint(-17, 3), QSize(14, 14)));
    }
}

} // namespace
