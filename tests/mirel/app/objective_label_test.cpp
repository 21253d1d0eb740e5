#include "mirel/app/objective_label.h"

#include "corvu/gui/drawing/draw_context.h"
#include "mirel/app/drawing_helpers.h"
#include "mirel/model/objective.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace CorvuGui;

namespace {

template <class Draw>
QImage Paint(Draw draw, bool printing = false)
{
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::green);
    TDrawContext dc(std::make_unique<QPainter>(&image), {.size = image.size(), .printing = printing});
    draw(dc);
    return image;
}

TEST(ObjectiveLabel, FollowsTheAlignmentAndMayOverflowItsRectangle)
{
    int width = 0;
    const auto paintLabel = [&width](int left, int room, TTextAlign align) {
        return Paint([&](TDrawContext& dc) {
            dc.SetTextAlign(align);
            const QFont font = dc.GetFont();
            width = DrawObjectiveLabel(dc, QRect(left, 0, room, 40), kTotalWeightedTardiness, false);
            EXPECT_EQ(dc.GetTextAlign(), align);
            EXPECT_EQ(dc.GetFont(), font);
        });
    };

    const QImage from50 = paintLabel(50, 150, TTextAlign::Left);
    ASSERT_NE(from50, Paint([](TDrawContext&) {}));
    EXPECT_EQ(paintLabel(50, 5, TTextAlign::Left), from50);
    EXPECT_EQ(paintLabel(20, width + 30, TTextAlign::Right), from50);
    EXPECT_EQ(paintLabel(20, width + 60, TTextAlign::Center), from50);
    EXPECT_EQ(paintLabel(60, width - 20, TTextAlign::Center), from50);
}

TEST(ObjectiveLabel, EveryObjectiveHasASymbolOfItsOwn)
{
    QList<QImage> symbols;
    for (int objective = 0; objective < kObjectiveCount; ++objective) {
        const QImage symbol =
            Paint([=](TDrawContext& dc) { DrawObjectiveLabel(dc, QRect(0, 0, 200, 40), objective, true); });
        EXPECT_FALSE(symbols.contains(symbol)) << objective;
        symbols.push_back(symbol);
    }
}

TEST(CheckBox, IsFilledOnScreenOnlyAndCrossedWhenTicked)
{
    const auto middleOf = [](bool ticked, bool printing) {
        const auto draw = [=](TDrawContext& dc) { DrawCheckBox(dc, QRect(0, 0, 64, 64), ticked); };
        return FromQColor(Paint(draw, printing).pixelColor(32, 32));
    };
    EXPECT_EQ(middleOf(false, false), GetSysColor(TSysColor::Window));
    EXPECT_EQ(middleOf(true, false), GetSysColor(TSysColor::WindowText));
    EXPECT_EQ(middleOf(false, true), RGB(0, 255, 0));
    EXPECT_EQ(middleOf(true, true), kBlack);
}

} // namespace
