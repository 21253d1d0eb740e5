#include "corvu/gui/drawing/font_descriptor.h"

#include "corvu/foundation/app/user_profile.h"

#include <QTextCharFormat>
#include <gtest/gtest.h>

using namespace CorvuGui;

namespace {

TEST(FontDescriptor, LoadsAsMuchOfTheSettingAsIsSound)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Times;10;I"},
        {"Courier New;8;", "Courier New;8;"},
        {"Arial;12;IB", "Arial;12;BI"},
        {"Arial;x;B", "Arial;10;I"},
    };
    for (const auto& [stored, result] : cases) {
        Corvu::WriteUserProfileStr("Fonts", "Log", stored);
        TFontDescriptor font("Log", "Times", 10, false, true);
        font.LoadRegistry("Fonts");
        font.SaveRegistry("Fonts");
        EXPECT_EQ(Corvu::GetUserProfileStr("Fonts", "Log"), result);
    }
}

TEST(FontDescriptor, StylesAddUp)
{
    const TFontDescriptor font("Log", "Arial", 10, true);
    const QFont made = font.CreateFont(nullptr, false, true, -20);
    EXPECT_TRUE(made.bold() && made.italic());
    EXPECT_EQ(made.pixelSize(), 20);

    QTextCharFormat format;
    format.setBackground(Qt::yellow);
    font.FillCharacterFormat(format, false, false, true, RGB(255, 0, 0));
    EXPECT_TRUE(format.font().bold() && format.fontUnderline());
    EXPECT_EQ(format.fontPointSize(), 10);
    EXPECT_EQ(format.foreground().color(), Qt::red);
    EXPECT_FALSE(format.hasProperty(QTextFormat::BackgroundBrush));
}

} // namespace
