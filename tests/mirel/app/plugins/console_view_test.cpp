#include "mirel/app/plugins/console_view.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gmock/gmock.h>

namespace {

TEST(ConsoleView, TextAfterACarriageReturnReplacesTheLine)
{
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"1\r2\r3"}, "3"},
        {{"one\r\nstep 10\r", "step 9"}, "one\nstep 9"},
        {{"kept\r", "\nnext\r"}, "kept\nnext"},
        {{"ring\r\a", "\nx\by"}, "ring\ny"},
    };
    for (const auto& [pieces, shown] : cases) {
        CConsoleView view;
        for (const char* piece : pieces)
            view.AppendText(piece);
        EXPECT_EQ(view.toPlainText().toStdString(), shown);
    }
}

TEST(ConsoleView, OnlyTheAnswerCanBeEdited)
{
    CConsoleView view;
    view.AppendText("Runs? ");
    QTest::keyClicks(&view, "early");
    std::string answer;
    view.BeginInput([&](const QString& line) { answer = line.toStdString(); });

    QTest::keyClicks(&view, "x");
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClicks(&view, "4");
    view.selectAll();
    QTest::keyClick(&view, Qt::Key_Delete);
    view.AppendText("\r\nStill there? ");
    QApplication::clipboard()->setText("2\n\x03");
    view.paste();
    QTest::keyClick(&view, Qt::Key_Return);

    EXPECT_EQ(answer, "42 ");
    EXPECT_EQ(view.toPlainText().toStdString(), "Runs? \nStill there? 42 \n");
    EXPECT_TRUE(view.isReadOnly());
}

} // namespace
