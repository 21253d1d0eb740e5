#include "corvu/foundation/text/clipboard.h"
#include "corvu/gui/drawing/image.h"
#include "corvu/gui/drawing/line_drawing.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "corvu/gui/drawing/window_helpers.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

using namespace CorvuGui;

namespace {

constexpr unsigned kTestPicture = 9001;
constexpr COLORREF kRed = RGB(255, 0, 0);

template <class Draw>
QImage Paint(int scale, Draw draw)
{
    QImage image(QSize(100, 40) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    TDrawContext dc(painter);
    draw(dc);
    return image;
}

QRect GetInkedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

COLORREF ColorAt(const CImageCv& image, int x, int y)
{
    return FromQColor(image.GetImage().pixelColor(x, y));
}

TEST(Colors, FollowTheirFormulas)
{
    EXPECT_EQ(GetColorMean(RGB(1, 1, 1), RGB(2, 2, 2), 0.5), RGB(2, 1, 1));
    EXPECT_EQ(GetColorDiff(RGB(10, 0, 255), RGB(0, 20, 0)), 285);
    EXPECT_EQ(GetColorGray(kWhite), 255);
    EXPECT_EQ(GetColorGray(RGB(0, 0, 255)), 109);
    EXPECT_EQ(GetColorLighter(kBlack, 0), kBlack);
    EXPECT_EQ(GetColorLighter(kBlack, 1), RGB(63, 63, 63));
    EXPECT_EQ(GetColorLighter(kBlack, 2), RGB(96, 96, 96));
    EXPECT_EQ(GetColorLighter(RGB(200, 0, 1), 2), RGB(200, 132, 1));
}

TEST(DrawContext, LinesAndFramesCoverWholePixelsAtBothScales)
{
    const auto draw = [](TDrawContext& dc) {
        dc.SetBrush(kRed);
        dc.DrawRect(RectFromEdges(2, 2, 12, 8));
        dc.MoveTo(20, 5);
        dc.LineTo(30, 5);
        dc.LineTo(30, 1);
        dc.SetPen(kBlack, 0, Qt::DotLine);
        dc.DrawLine({40, 0}, {40, 30});
        DrawFocusRect(dc, RectFromEdges(50, 2, 71, 21), 1, kBlack);
    };
    const QImage single = Paint(1, draw);
    EXPECT_EQ(GetInkedArea(single.copy(0, 0, 15, 15)), RectFromEdges(2, 2, 12, 8));
    EXPECT_EQ(GetInkedArea(single.copy(15, 0, 20, 15)), RectFromEdges(5, 2, 16, 6));
    EXPECT_EQ(single.pixelColor(11, 7), Qt::black);
    EXPECT_EQ(single.pixelColor(10, 6), Qt::red);

    const QImage twice = Paint(2, draw);
    int differences = 0;
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x)
            differences += twice.pixel(x, y) != single.pixel(x / 2, y / 2);
    }
    EXPECT_EQ(differences, 0);
}

TEST(DrawContext, AnInvertedRectangleDrawsNothingAndClipsAll)
{
    const QImage image = Paint(1, [](TDrawContext& dc) {
        const QRect inverted = RectFromEdges(30, 5, 10, 30);
        dc.FillRect(inverted, kRed);
        dc.DrawRect(inverted);
        dc.DrawEllipse(inverted);
        TextInRect(dc, inverted, "text");
        SetClipRect(dc, inverted);
        dc.FillRect(QRect(0, 0, 100, 40), kRed);
        EXPECT_TRUE(dc.GetClipBox().isEmpty());
    });
    EXPECT_TRUE(GetInkedArea(image).isNull());
}

TEST(DrawContext, TheClipBoxFollowsTheOriginAndTheSaverRestoresBoth)
{
    Paint(2, [](TDrawContext& dc) {
        dc.SetTextAlign(TTextAlign::Right);
        {
            const TDCStateSaver saver(dc);
            EXPECT_EQ(dc.GetTextAlign(), TTextAlign::Left);
            SetClipRect(dc, QRect(10, 10, 500, 20));
            dc.SetOrigin({7, 7});
            dc.SetOrigin({-1000, 5});
            EXPECT_EQ(dc.GetClipBox(), QRect(1010, 5, 90, 20));
        }
        EXPECT_EQ(dc.GetClipBox(), QRect(0, 0, 100, 40));
        EXPECT_EQ(dc.GetTextAlign(), TTextAlign::Right);
    });
}

TEST(TextDrawing, TextInRectFollowsTheAlignmentAndStaysInside)
{
    const QRect rect(10, 5, 80, 30);
    const auto ink = [&](TTextAlign align, const char* text) {
        return GetInkedArea(Paint(1, [&](TDrawContext& dc) {
            dc.SetFont(CreateAbsoluteFont("Arial", -12));
            dc.SetTextAlign(align);
            TextInRect(dc, rect, text);
            EXPECT_EQ(dc.GetTextAlign(), align);
        }));
    };
    EXPECT_NEAR(ink(TTextAlign::Left, "HH").left(), rect.left(), 3);
    EXPECT_NEAR(ink(TTextAlign::Center, "HH").center().x(), rect.center().x(), 3);
    EXPECT_NEAR(ink(TTextAlign::Right, "HH").right(), rect.right(), 3);
    EXPECT_NEAR(ink(TTextAlign::Left, "HH").center().y(), rect.center().y(), 3);
    EXPECT_TRUE(rect.contains(ink(TTextAlign::Center, "HHHHHHHHHHHHHHHHHHHH")));
}

TEST(TextDrawing, FontsAreSizedForTheMeasuringDevice)
{
    TDrawContext printer(TDeviceInfo{600, 600, {4800, 6400}, 32, true});
    EXPECT_EQ(CreateCourierFont(&printer).pixelSize(), 67);
    printer.SetFont(QFont("Arial", 12));
    EXPECT_EQ(printer.GetFont().pixelSize(), 100);

    for (const int height : {9, 20, 400}) {
        const QFont font = CreateAbsoluteFont("Times New Roman", height);
        EXPECT_LE(GetFontHeight(nullptr, &font), height);
        EXPECT_GE(GetFontHeight(nullptr, &font), height - 2);
    }
}

TEST(LineDrawing, TheOffsetIsPerpendicular)
{
    EXPECT_EQ(QuenGetOffset({0, 0}, {30, 40}, 10), QPoint(8, -6));
    EXPECT_EQ(QuenGetOffset({3, 3}, {3, 3}, 10), QPoint(0, 0));
}

TEST(Image, LoadingMapsTheFixedColours)
{
    CImageCv image;
    ASSERT_TRUE(image.LoadNeatBitmap(kTestPicture, CImageCv::bc3D));
    EXPECT_EQ(image.GetSize(), QSize(8, 8));
    EXPECT_EQ(ColorAt(image, 0, 0), GetSysColor(TSysColor::ButtonFace));
    EXPECT_EQ(ColorAt(image, 2, 1), kBlack);

    CImageCv mask;
    ASSERT_TRUE(mask.CreateGlyph(image, kBlack));
    EXPECT_EQ(mask.GetImage().pixelIndex(2, 1), 1);
    EXPECT_EQ(mask.GetImage().pixelIndex(3, 1), 0);

    EXPECT_FALSE(image.LoadBitmap(kTestPicture + 1));
    EXPECT_TRUE(image.IsNull());
}

TEST(Image, TheDisabledLookIsEmbossed)
{
    CImageCv image;
    ASSERT_TRUE(image.LoadDisabledBitmap(kTestPicture, CImageCv::bc3D));
    EXPECT_EQ(ColorAt(image, 2, 1), GetSysColor(TSysColor::ButtonShadow));
    EXPECT_EQ(ColorAt(image, 3, 2), GetSysColor(TSysColor::ButtonHighlight));
    EXPECT_EQ(ColorAt(image, 3, 1), GetSysColor(TSysColor::ButtonFace));
    EXPECT_EQ(ColorAt(image, 5, 1), GetSysColor(TSysColor::ButtonShadow));
    EXPECT_EQ(image.GetImage().pixelColor(0, 7).alpha(), 0);

    ASSERT_TRUE(image.LoadDisabledBitmap(kTestPicture, CImageCv::bcButton));
    EXPECT_EQ(ColorAt(image, 5, 1), kWhite) << "white belongs to the ground of a button picture";
}

TEST(Image, CanBeDrawnOn)
{
    CImageCv image;
    ASSERT_TRUE(image.CreateMonochrome({8, 8}));
    image.Fill(kWhite);
    {
        const auto dc = image.GetCDC();
        EXPECT_TRUE(IsMono(dc.get()));
        dc->FillRect(QRect(1, 1, 2, 2), kBlack);
    }
    EXPECT_EQ(GetInkedArea(Paint(1, [&](TDrawContext& dc) { image.Draw(dc, QPoint(10, 20)); })),
              QRect(11, 21, 2, 2));
}

TEST(SvgPictures, IconsAndCursorsLoad)
{
    const QIcon icon = LoadSvgIcon(":/bitmaps/9001");
    EXPECT_EQ(icon.pixmap(64).toImage().pixelColor(20, 12), Qt::black);
    EXPECT_NE(icon.pixmap(64, QIcon::Disabled).toImage().pixelColor(20, 12), Qt::black);
    EXPECT_TRUE(LoadSvgIcon(":/nowhere.svg").isNull());
    for (const QCursor& cursor : {GetArrowPlusCursor(), GetDragCursor(false), GetDragCursor(true)})
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
}

TEST(WindowHelpers, FindsControlsInsideGroupsButNoLabels)
{
    QWidget dialog;
    QGroupBox group(&dialog);
    QLineEdit edit(&group);
    QLabel label(&group);
    int id = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{&group, &edit, &label})
        control->setProperty("id", ++id);
    QuenMoveWindow(&group, 100, 0, 100, 100);
    QuenMoveWindow(&edit, 10, 10, 50, 20);
    QuenMoveWindow(&label, 10, 50, 50, 20);
    edit.setEnabled(false);

    EXPECT_EQ(FindLiveChildFromPoint(&dialog, {115, 15}), &edit);
    EXPECT_EQ(FindLiveChildFromPoint(&dialog, {115, 55}), nullptr);
}

TEST(DesktopClipboard, KeepsFormatsSideBySideUntilEmptied)
{
    using Corvu::TClipFormat;
    Corvu::WriteClipboardString("Fräse");
    Corvu::WriteClipboardString("{\\rtf1 x}", false, TClipFormat::RichText);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Fräse");
    EXPECT_TRUE(Corvu::ReadClipboardStringW() == u"Fräse");
    EXPECT_EQ(Corvu::ReadClipboardString(TClipFormat::RichText), "{\\rtf1 x}");

    Corvu::WriteClipboardStringW(u"Σ");
    EXPECT_EQ(Corvu::ReadClipboardString(), "Σ");
    EXPECT_EQ(Corvu::ReadClipboardString(TClipFormat::RichText), "");
}

} // namespace
