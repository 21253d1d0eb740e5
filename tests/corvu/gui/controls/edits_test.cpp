#include "corvu/gui/controls/edit_code.h"
#include "corvu/gui/controls/edit_log.h"
#include "corvu/gui/controls/library_menu.h"
#include "corvu/gui/controls/rich_edit_ctrl_w.h"
#include "corvu/gui/controls/text_selection.h"
#include "tests/support/gui/dialog_driver.h"
#include "tests/support/gui/pointer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>

using namespace CorvuGui;
using namespace Testing;
using testing::ElementsAre;

namespace {

std::vector<std::string> UseMenuOf(QAbstractScrollArea& edit, int command = 0)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, edit.mapToGlobal(QPoint(5, 5)));
    return UsePopupMenu([&] { QApplication::sendEvent(edit.viewport(), &event); }, command);
}

template <class TEdit>
void Select(TEdit& edit, int anchor, int caret)
{
    edit.setTextCursor(MakeSelection(*edit.document(), anchor, caret));
}

class EditCodeTest : public testing::Test
{
protected:
    EditCodeTest()
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(&m_edit);
        layout->addWidget(&m_label);
        ShowAndActivate(m_window);
    }

    /// The text after a key was pressed with that selection.
    std::string After(const char* text, int anchor, int caret, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = {})
    {
        m_edit.setPlainText(text);
        Select(m_edit, anchor, caret);
        QTest::keyClick(&m_edit, key, modifiers);
        return m_edit.toPlainText().toStdString();
    }

    QWidget m_window;
    CEditCode m_edit;
    QLabel m_label;
};

} // namespace

TEST(EditLogTest, FollowsTheLogUnlessSomebodyIsReading)
{
    CEditLog log;
    log.AppendLog("één\ntwo");
    log.resize(200, 100);
    ShowAndActivate(log);
    log.AppendLog(" three\r");
    EXPECT_EQ(log.GetLog().ToString(), "één\r\ntwo three\r\n");
    EXPECT_EQ(log.toPlainText(), "één\ntwo three\n");

    const auto appendMany = [&] {
        for (int line = 0; line < 50; ++line)
            log.AppendLog("a line\n");
        QApplication::processEvents();
    };
    QScrollBar& bar = *log.verticalScrollBar();
    appendMany();
    EXPECT_EQ(bar.value(), bar.maximum());

    QTest::keyClick(&log, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&log, Qt::Key_Right);
    bar.setValue(7);
    appendMany();
    EXPECT_EQ(log.textCursor().position(), 1);
    EXPECT_EQ(bar.value(), 7);

    EXPECT_THAT(UseMenuOf(log, cmdSelectAll), ElementsAre("&Scroll down", "Select &All", "[&Copy]"));
    const int end = log.textCursor().selectionEnd();
    appendMany();
    EXPECT_EQ(log.textCursor().selectionEnd(), end);

    UseMenuOf(log, cmdScrollDown);
    appendMany();
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST_F(EditCodeTest, TabIndents)
{
    EXPECT_EQ(After("abcde", 3, 3, Qt::Key_Tab), "abc de");
    EXPECT_EQ(After("abcde", 4, 4, Qt::Key_Tab), "abcd  e");
    EXPECT_EQ(After("  a", 3, 3, Qt::Key_Backtab, Qt::ShiftModifier), "  a");
    EXPECT_EQ(After("ab\ncd\nef", 1, 6, Qt::Key_Tab), "  ab\n  cd\nef");
    EXPECT_EQ(m_edit.textCursor().selectedText(), u"  ab\u2029  cd\u2029");

    EXPECT_EQ(After(" a\n  b\n    c", 1, 9, Qt::Key_Backtab, Qt::ShiftModifier), "a\nb\n  c");
    QTest::keyClick(&m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_edit.toPlainText(), " a\n  b\n    c");
}

TEST_F(EditCodeTest, EnterKeepsTheIndentationAndPasteExpandsTabs)
{
    EXPECT_EQ(After("    x", 5, 5, Qt::Key_Return), "    x\n    ");
    EXPECT_EQ(After("    x", 2, 2, Qt::Key_Return), "  \n    x");

    QApplication::clipboard()->setText("\té\tb\r\n\tc\fd");
    EXPECT_EQ(After("12345", 5, 5, Qt::Key_V, Qt::ControlModifier), "12345   é       b\n        c d");
}

TEST_F(EditCodeTest, TrimsItsTextAndShowsTheCaretsPlace)
{
    SetControlId(&m_label, 7);
    m_edit.SetCursorLabelWnd(7);
    After("a \f\n\n b\n \n\n", 5, 5, Qt::Key_Right);
    EXPECT_EQ(m_label.text(), "3:2");
    EXPECT_EQ(m_edit.fontMetrics().horizontalAdvance('i'), m_edit.fontMetrics().horizontalAdvance('W'));
    EXPECT_EQ(m_edit.GetTrimmedText(), "a\r\n\r\n b\r\n");
    m_edit.setPlainText("new");
    EXPECT_EQ(m_label.text(), "");

    m_edit.clearFocus();
    m_edit.selectAll();
    m_edit.setFocus();
    EXPECT_FALSE(m_edit.textCursor().hasSelection());
}

TEST(RichEditTest, TheMenuDependsOnTheModeAndTheSelection)
{
    CRichEditCtrlW edit;
    edit.setPlainText("a\n\nb\nc\nd\n\ne");
    ShowAndActivate(edit);
    EXPECT_THAT(UseMenuOf(edit), ElementsAre("Select &All", "[&Copy]"));

    edit.EnablePopupMenu(true);
    Select(edit, 5, 5);
    UseMenuOf(edit, cmdSelectParagraph);
    UseMenuOf(edit, cmdCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "b\nc\nd\n");
    UseMenuOf(edit, cmdSelectAll);
    EXPECT_THAT(UseMenuOf(edit),
                ElementsAre("&Scroll down", "[Select &All]", "[Select &Paragraph]", "&Copy"));

    edit.DisablePopupMenu();
    EXPECT_THAT(UseMenuOf(edit), testing::IsEmpty());
}
