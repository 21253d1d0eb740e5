#include "corvu/gui/dialogs/dlg_pages.h"
#include "corvu/gui/dialogs/pro_font.h"
#include "tests/support/gui/dialog_script.h"
#include "tests/support/gui/message_boxes.h"

#include <QTabBar>
#include <QTest>
#include <gmock/gmock.h>

using namespace CorvuGui;
using namespace Testing;

namespace {

constexpr int IDC_AREA = 20060;

TEST(FontPage, BadInputKeepsTheAreaThePageAndTheDialog)
{
    using enum TFontDescriptor::TControl;
    TFontDescriptor header("Header", "No Such Face", 10, true);
    TFontDescriptor body("Body", "Liberation Serif", 8);
    auto fonts = std::make_unique<CProFont>();
    fonts->m_fonts.Add(&header);
    fonts->m_fonts.Add(&body);
    const CProTT* fontPage = fonts.get();
    CDlgPages dialog("Options");
    dialog.AddPage(std::move(fonts));
    dialog.AddPage(std::make_unique<CProTT>(TDialogForm()));

    TMessageBoxes boxes;
    const int result = RunModal(dialog, [&](TDialogDriver& d) {
        auto* tabs = dialog.findChild<QTabBar*>();
        const auto clickTab = [&](int tab) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        };
        EXPECT_EQ(d.Text(idFace), "");
        d.Type(idSize, "21");
        d.Choose(IDC_AREA, "Body");
        clickTab(1);
        d.Click(IDOK);
        EXPECT_EQ(boxes.Take(), TMessageBoxes::TTexts(3, "Invalid font size"));
        EXPECT_EQ(d.Text(IDC_AREA), "Header");
        EXPECT_TRUE(fontPage->isVisible());
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(d.FocusId(), idSize);

        d.Type(idSize, "20");
        d.Choose(IDC_AREA, "Body");
        EXPECT_EQ(d.Text(idFace), "Liberation Serif");
        EXPECT_EQ(d.Text(idSize), "8");
        d.Choose(idFace, "Liberation Mono");
        d.Click(idItalic);
        clickTab(1);
        EXPECT_FALSE(fontPage->isVisible());
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(header.GetFace(), "No Such Face");
    EXPECT_EQ(header.GetSize(), 20);
    EXPECT_EQ(body.GetFace(), "Liberation Mono");
    EXPECT_TRUE(body.IsItalic());
}

} // namespace
