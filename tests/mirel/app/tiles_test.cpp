#include "mirel/app/tiles.h"

#include "corvu/gui/drawing/line_drawing.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/model/model.h"
#include "mirel/model/route.h"

#include <QPainter>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <set>

using namespace CorvuGui;

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr QRect kTile(0, 0, 100, 30);

/// At 96 pixels an inch.
template <class Draw>
QImage Paint(Draw draw)
{
    QImage image(kTile.size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    TDrawContext dc(std::make_unique<QPainter>(&image), TDeviceInfo{.size = image.size()});
    dc.SetFont(CreateAbsoluteFont("Arial", -12));
    draw(dc);
    return image;
}

QImage PaintTile(const TID& object, const char* label, const QRect& rect = kTile, bool highlighted = false)
{
    return Paint([&](TDrawContext& dc) { DrawTile(dc, object, rect, label, false, highlighted); });
}

COLORREF ColorAt(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

TEST(Tiles, LabelAndDecorationStandOutFromTheFill)
{
    const TID dark(EKind::Workcenter, "", RGB(140, 140, 140));
    const TID light(EKind::Workcenter, "", RGB(141, 141, 141));
    EXPECT_EQ(GetTextColor(dark, true), kWhite);
    EXPECT_EQ(GetTextColor(light, false), kBlack);
    EXPECT_EQ(GetTextColor(light, true), RGB(128, 0, 0));
    EXPECT_EQ(GetDecorationColor(dark, false), kBlack);
    EXPECT_EQ(GetDecorationColor(light, true), RGB(127, 255, 255));
    EXPECT_EQ(GetDecorationColor(TID(EKind::Setup, "", kNavy), true), RGB(128, 0, 0));
}

TEST(Tiles, TheLabelIsTheNameUnlessGivenAndNeedsRoomForItsFirstHalf)
{
    const TID job(EKind::Job, "WWWWWWWW", kYellow);
    EXPECT_EQ(PaintTile(job, nullptr), PaintTile(job, "WWWWWWWW"));
    EXPECT_NE(PaintTile(job, nullptr), PaintTile(job, ""));

    int half = 0;
    Paint([&](TDrawContext& dc) { half = dc.GetTextExtent("WWWW").width(); });
    const QRect enough(0, 0, half + 4, 30);
    const QRect tooNarrow(0, 0, half + 3, 30);
    EXPECT_NE(PaintTile(job, nullptr, enough), PaintTile(job, "", enough));
    EXPECT_EQ(PaintTile(job, nullptr, tooNarrow), PaintTile(job, "", tooNarrow));
    EXPECT_EQ(PaintTile(job, nullptr, enough).pixelColor(RightOf(enough) + 3, 15), Qt::green);
}

TEST(Tiles, PatternsHaveTheirPitchAndKeepTheirPhaseUnderAClip)
{
    const TID workcenter(EKind::Workcenter, "", kYellow);
    const TID setup(EKind::Setup, "", kYellow);
    const QImage hatched = PaintTile(workcenter, "");
    EXPECT_EQ(ColorAt(hatched, 0, 0), kBlack);
    EXPECT_EQ(hatched.copy(1, 1, 80, 28), hatched.copy(10, 1, 80, 28));
    EXPECT_GT(hatched.pixelColor(1, 2).blue(), 200) << "a white line runs from here to the bottom";
    const QImage dotted = PaintTile(setup, "");
    EXPECT_EQ(dotted.copy(8, 1, 80, 28), dotted.copy(12, 1, 80, 28));
    EXPECT_EQ(ColorAt(dotted, 4, 3), kBlack) << "a dot has the colour of the border";

    const QRect exposed(37, 11, 30, 12);
    for (const TID& object : {workcenter, setup}) {
        const QImage part = Paint([&](TDrawContext& dc) {
            SetClipRect(dc, exposed);
            DrawTile(dc, object, kTile, "");
        });
        EXPECT_EQ(part.copy(exposed), PaintTile(object, "").copy(exposed));
    }
}

TEST(Tiles, AHighlightedLabelIsDrawnAgainOnePixelToTheRightAndDown)
{
    // The pixels inside the border that the label changes.
    const auto ink = [](const QImage& image) {
        std::set<std::pair<int, int>> pixels;
        for (int y = 1; y < image.height() - 1; ++y) {
            for (int x = 1; x < image.width() - 1; ++x) {
                if (ColorAt(image, x, y) != kYellow)
                    pixels.emplace(x, y);
            }
        }
        return pixels;
    };
    const TID job(EKind::Job, "Lathe 7", kYellow);
    const QImage plain = PaintTile(job, nullptr);
    const QImage highlighted = PaintTile(job, nullptr, kTile, true);
    auto thickened = ink(plain);
    ASSERT_FALSE(thickened.empty());
    for (const auto& [x, y] : ink(plain)) {
        thickened.emplace(x + 1, y + 1);
        if (ColorAt(plain, x, y) == kBlack) {
            EXPECT_EQ(ColorAt(highlighted, x, y), RGB(128, 0, 0));
        }
    }
    EXPECT_EQ(ink(highlighted), thickened);
}

TEST(Tiles, ARouteIsDividedByTimeAndAnUnknownWorkcenterIsWhite)
{
    const auto reset = qScopeGuard(ResetModel);
    auto* lathe = new TWorkcenter;
    lathe->m_name = "Lathe";
    lathe->m_color = kNavy;
    Workcenters().Add(lathe);
    TRoute route;
    route.AddLine("Gone", 1);
    route.AddLine("Lathe", 1);
    route.AddLine("Lost", 2);

    const QImage expected = Paint([&](TDrawContext& dc) {
        const TID blank(EKind::Workcenter);
        DrawTile(dc, blank, QRect(0, 0, 25, 30), "");
        DrawTile(dc, *lathe, QRect(25, 0, 25, 30), "");
        DrawTile(dc, blank, QRect(50, 0, 50, 30), "");
    });
    EXPECT_EQ(Paint([&](TDrawContext& dc) { DrawRoute(dc, route, kTile); }), expected);
    EXPECT_EQ(Paint([&](TDrawContext& dc) { DrawRoute(dc, TRoute(), kTile); }),
              PaintTile(TID(EKind::Job), ""));
}

} // namespace
