#include "tests/mirel/views/tree_fixture.h"

#include <QScrollBar>

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The workcenters W0, W1 and so on, with that many machines each, which are named like W1M0.
TWorkspaceFiles FlexiblePark(const std::vector<int>& machineCounts)
{
    std::string text = "Flexible:\n";
    for (int workcenter = 0; workcenter < std::ssize(machineCounts); ++workcenter) {
        const std::string name = "W" + std::to_string(workcenter);
        text += "Workcenter: " + name + "\n";
        for (int machine = 0; machine < machineCounts[workcenter]; ++machine)
            text += "Machine: " + name + "M" + std::to_string(machine) + "\n";
    }
    return {text, "", ""};
}

/// Rows 0, 3 and 6 are groups of two.
class ViewTree : public TTreeTest
{
protected:
    ViewTree()
    {
        Open(FlexiblePark({2, 2, 2}));
        ShowTree(kMachinePark);
    }
};

TEST_F(ViewTree, SelectionAndExpansionFollowTheirObjectsThroughARebuild)
{
    ClickExpandBox(3);
    Click(5);
    Workcenters().DestroyAt(0);
    App().UpdateData(kMachinePark, true);
    EXPECT_EQ(GetNames(), "W1 W1M0 W1M1 W2 W2M0 W2M1");
    EXPECT_EQ(GetExpanded(), TRows{0});
    EXPECT_EQ(GetSelected(), TRows{2});

    ClickExpandBox(0);
    EXPECT_EQ(GetSelected(), TRows{});
    EXPECT_TRUE(Row(2).rect.isEmpty());
}

TEST_F(ViewTree, CtrlAndShiftKeepToOneKindOfRow)
{
    ClickExpandBox(0);
    ClickExpandBox(6);
    Click(0, Qt::ShiftModifier);
    Click(6, Qt::ControlModifier);
    EXPECT_EQ(GetSelected(), (TRows{0, 6}));
    Click(6, Qt::ControlModifier);
    EXPECT_EQ(GetSelected(), TRows{0});
    Click(8, Qt::ShiftModifier);
    EXPECT_EQ(GetSelected(), (TRows{0, 3, 6}));

    Click(7, Qt::ControlModifier);
    EXPECT_EQ(GetSelected(), TRows{7});
    Click(2, Qt::ShiftModifier);
    EXPECT_EQ(GetSelected(), (TRows{2, 7})) << "rows 4 and 5 are hidden";
}

TEST_F(ViewTree, ArrowKeysSkipHiddenRowsAndKeepTheSelectionInSight)
{
    ShowTree(kMachinePark, {600, 70});
    Press(Qt::Key_Return);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Beeps(), 2);

    ClickExpandBox(0);
    Press(Qt::Key_Up);
    EXPECT_EQ(GetSelected(), TRows{6});
    EXPECT_EQ(m_tree->GetScrollPosition().y(), m_tree->verticalScrollBar()->maximum());
    Press(Qt::Key_Down);
    EXPECT_EQ(Beeps(), 3);
    for (const int row : {3, 2, 1, 0}) {
        Press(Qt::Key_Up);
        EXPECT_EQ(GetSelected(), TRows{row});
    }
    EXPECT_EQ(m_tree->GetScrollPosition().y(), 0);
}

TEST_F(ViewTree, ColumnsStretchToTheWindowButAtMostToTwiceTheirWidth)
{
    constexpr int kMargins = 90;
    const auto columnsIn = [this](int width) {
        ShowTree(kMachinePark, {width, 300});
        return Row(0).rect.right() + 1 - kMargins;
    };
    const int natural = columnsIn(200);
    ASSERT_GT(natural + kMargins, 200);
    EXPECT_NEAR(columnsIn(natural * 3 / 2 + kMargins), natural * 3 / 2, 1);
    EXPECT_EQ(m_tree->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(columnsIn(3 * natural + kMargins), 2 * natural);
}

TEST_F(ViewTree, APartialRepaintGivesTheSamePixels)
{
    ClickExpandBox(0);
    Click(1);
    const QImage whole = m_tree->viewport()->grab().toImage();
    for (const QRect& part : {QRect(0, Row(1).rect.bottom(), 300, 2), QRect(5, 20, 20, 90)})
        EXPECT_EQ(m_tree->viewport()->grab(part).toImage(), whole.copy(part));
}

TEST_F(ViewTree, APrintedGroupMovesWholeUnlessItIsTallerThanAPage)
{
    Open(FlexiblePark({35, 35, 100, 1}));
    const TTexts pages = Print();
    ASSERT_EQ(pages.size(), 4U);
    EXPECT_THAT(pages[0], AllOf(HasSubstr("W0M34"), Not(HasSubstr("W1"))));
    EXPECT_THAT(pages[1], AllOf(HasSubstr("2 ID MCs Avail Status W1 35 W1M0"), Not(HasSubstr("W2"))));
    EXPECT_THAT(pages[2], AllOf(HasSubstr("W2 100 W2M0"), Not(HasSubstr("W2M99"))));
    EXPECT_THAT(pages[3], HasSubstr("W2M99 0 A W3 1 W3M0"));
    const QString split = QString::fromStdString(pages[2] + pages[3]);
    EXPECT_EQ(split.count("W2M"), 100);
}

} // namespace
