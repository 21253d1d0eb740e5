#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/btn_txt.h"
#include "corvu/gui/controls/cmb_font.h"
#include "corvu/gui/controls/cmb_owner.h"
#include "tests/support/gui/dialog_driver.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTest>
#include <gmock/gmock.h>

using namespace CorvuGui;
using namespace Testing;

namespace {

constexpr int IDC_FIRST = 1000;

int CountPixels(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

/// Fills an item with the colour that is its data.
struct CSwatchCombo : CCmbOwner
{
    void Draw(TDrawContext& dc) override
    {
        if (m_draw.GetText() == "broken")
            Corvu::ThrowMessage("cannot draw");
        if (m_draw.IsValid())
            dc.FillRect(Deflated(m_draw.GetRect(), -100, -100), static_cast<COLORREF>(m_draw.GetItemData()));
    }

    int Measure(int item) override { return CCmbOwner::Measure(item) + 10; }
};

TEST(OwnerDraw, ColumnsStopAtALineFeedAndAfterTheLastWidth)
{
    const auto draw = [](const char* text, std::vector<int> widths) {
        QImage image(200, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        TDrawRequest request;
        request.item = 0;
        request.content.text = text;
        request.rect = image.rect();
        TLCBDraw helper(TLCBDraw::kListBox);
        helper.StartDraw(painter, request, false);
        helper.GetItemText();
        helper.Draw(widths);
        helper.Finish();
        return image;
    };
    EXPECT_EQ(draw("a\tb\tc\td", {30, 40}), draw("a\tb\tc", {30, 40, 50}));
    EXPECT_NE(draw("a\tb\tc", {30, 40}), draw("a\tb", {30, 40}));
    EXPECT_EQ(draw("\t\tc", {30, 40}), draw("\tc", {70}));
    EXPECT_EQ(draw("a\nb", {30, 40}), draw("a", {}));
}

TEST(OwnerDraw, ItemsAreOrderedByTextOrByTheirWholeData)
{
    CCmbOwner byData;
    byData.SetOrder(CCmbOwner::byData);
    byData.AddItemData("high", quintptr{1} << 32);
    byData.AddItemData("top", ~quintptr{0});
    EXPECT_EQ(byData.AddItemData("low", 5), 0);
    EXPECT_EQ(byData.GetString(2), "top");

    CCmbOwner byText;
    byText.SetOrder(CCmbOwner::byText);
    byText.AddString("a");
    byText.AddString("C");
    EXPECT_EQ(byText.AddString("b"), 1);
}

TEST(OwnerDraw, AComboSelectsTheLastMatchOrNothing)
{
    int objects[2] = {};
    CCmbOwner combo;
    for (const char* text : {"a", "M\xFCller", "a"})
        combo.AddString(text);
    combo.AddData(objects);
    combo.AddData(objects);
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.SelString("a");
    EXPECT_EQ(combo.currentIndex(), 2);
    combo.SelString("M\xFCller");
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SelString("A");
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.SelData(objects);
    EXPECT_EQ(combo.currentIndex(), 4);
    EXPECT_EQ(combo.GetData<int>(), objects);
    combo.SelData(objects + 1);
    EXPECT_EQ(combo.GetData(), nullptr);
}

TEST(OwnerDraw, AComboPaintsItsListAndItsClosedBoxWithinTheItems)
{
    CSwatchCombo combo;
    combo.AddItemData("broken", 0);
    combo.AddItemData("", RGB(255, 0, 0));
    combo.AddItemData("", RGB(0, 255, 0));
    combo.setCurrentIndex(1);
    ShowAndActivate(combo);
    const QImage closed = combo.grab().toImage();
    EXPECT_GT(CountPixels(closed, Qt::red), 0);
    EXPECT_NE(closed.pixelColor(closed.width() - 5, closed.height() / 2), Qt::red);

    combo.showPopup();
    const QImage list = combo.view()->viewport()->grab().toImage();
    combo.hidePopup();
    EXPECT_GE(combo.GetItemHeight(), combo.fontMetrics().height() + 9);
    EXPECT_EQ(CountPixels(list, Qt::red), list.width() * combo.GetItemHeight());
    EXPECT_EQ(CountPixels(list, Qt::green), list.width() * combo.GetItemHeight());
}

TEST(OwnerDraw, TheTypefaceBoxOffersNoSymbolFaces)
{
    using System = QFontDatabase::WritingSystem;
    EXPECT_TRUE(CCmbFont::DrawsLetters({System::Latin}));
    EXPECT_TRUE(CCmbFont::DrawsLetters({System::Latin, System::Greek, System::Cyrillic}));
    EXPECT_FALSE(CCmbFont::DrawsLetters({System::Latin, System::Symbol}));
    EXPECT_FALSE(CCmbFont::DrawsLetters({System::Symbol}));
    EXPECT_FALSE(CCmbFont::DrawsLetters({System::Arabic}));

    CCmbFont faces;
    faces.EnsureInit();
    EXPECT_GE(faces.findText("Liberation Sans"), 0);
    for (const QString& family : QFontDatabase::families(QFontDatabase::Symbol))
        EXPECT_LT(faces.findText(family.section(" [", 0, 0)), 0) << family.toStdString();
}

TEST(OwnerDraw, AButtonIsCheckedOnlyByItsOwner)
{
    QWidget dialog;
    auto* button = new CBtnOwner(&dialog);
    SetControlId(button, IDC_FIRST);
    const TDialogItems items(dialog);
    items.CheckDlgButton(IDC_FIRST, 1);
    EXPECT_FALSE(items.IsDlgItemChecked(IDC_FIRST));

    button->SetCheckbox(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(items.IsDlgItemChecked(IDC_FIRST));
    items.CheckDlgButton(IDC_FIRST, 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(items.IsDlgItemChecked(IDC_FIRST));
    button->SetCheckbox(false);
    EXPECT_FALSE(items.IsDlgItemChecked(IDC_FIRST));
}

TEST(OwnerDraw, AButtonsTextIsItsToolTipOrElseItsTitle)
{
    CBtnTxt button;
    button.setText("&Load && go");
    ShowAndActivate(button);
    EXPECT_EQ(button.toolTip(), "Load & go");
    const QImage blank = button.grab().toImage();

    button.EnableButtonToolTip(false);
    EXPECT_EQ(button.toolTip(), "");
    EXPECT_TRUE(button.GetTitle() == u"Load & go");
    EXPECT_NE(button.grab().toImage(), blank);
}

} // namespace
