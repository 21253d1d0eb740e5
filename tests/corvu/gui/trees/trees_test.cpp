#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/library_menu.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/gui/trees/dlg_ditem_details.h"
#include "corvu/gui/trees/lst_ditem.h"
#include "corvu/gui/trees/tree_ditem.h"
#include "tests/support/gui/dialog_script.h"
#include "tests/support/gui/message_boxes.h"
#include "tests/support/gui/pointer.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

using namespace CorvuGui;
using namespace Testing;
using testing::ElementsAre;

namespace {

using TItem = CTreeOwner::TItem;
constexpr int IDC_TITLE = 1000;

class TReport : public TDitem
{
public:
    explicit TReport(const char* path = "") { LoadPath(path); }

    std::unique_ptr<TDitem> Clone() const override { return std::make_unique<TReport>(*this); }
    CString GetTypeName() const override { return "Report"; }
    void ExchangeData(CDataExchange& dx) override
    {
        CString title = GetTitle();
        DDX_Text(dx, IDC_TITLE, title);
        SetTitle(title);
    }
};

class CReportTree : public CTreeDitem
{
public:
    CReportTree(TType type, std::initializer_list<const char*> paths) : CTreeDitem(type)
    {
        for (const char* path : paths)
            AddDitem(TReport(path));
        expandAll();
        resize(220, 260);
        ShowAndActivate(*this);
    }

    using CTreeDitem::CreateDragPrompt;
    using CTreeDitem::CreateFolder;
    using CTreeDitem::DeleteDir;
    using CTreeDitem::OnDrop;

    std::vector<std::string> Paths() const
    {
        TDitemArray all;
        ReadChildren(nullptr, all, false);
        std::vector<std::string> paths;
        for (const TDitem* ditem : all) {
            EXPECT_EQ(GetItemDitem(FindPath(ditem->GetPath())), ditem);
            paths.push_back(ditem->GetPath().Str());
        }
        return paths;
    }

    /// The empty path is the room below the items.
    QPoint PointOf(const char* path) const
    {
        return *path ? visualItemRect(FindPath(path)).center() : QPoint(100, viewport()->height() - 2);
    }

    void Pull(const char* source, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        expandAll();
        QTest::mousePress(viewport(), Qt::LeftButton, {}, PointOf(source));
        MovePointer(*viewport(), PointOf(source) + QPoint(30, 0));
        MovePointer(*viewport(), to, Qt::LeftButton, modifiers);
    }

    void Drag(const char* source, const char* target, Qt::KeyboardModifiers modifiers = {})
    {
        expandAll();
        Pull(source, PointOf(target), modifiers);
        QTest::mouseRelease(viewport(), Qt::LeftButton, modifiers, PointOf(target));
    }

    std::vector<std::string> UseMenu(const char* path, int command = 0)
    {
        return UsePopupMenu([&] { QTest::mouseClick(viewport(), Qt::RightButton, {}, PointOf(path)); },
                            command);
    }

    void TypeLabel(const char* text, Qt::Key end = Qt::Key_Return)
    {
        ASSERT_TRUE(InEdit());
        QTest::keyClicks(focusWidget(), text);
        QTest::keyClick(focusWidget(), end);
        EXPECT_FALSE(InEdit());
    }

protected:
    std::unique_ptr<CDlgDitemDetails> CreateDlgEdit(TDitem*) override
    {
        return std::make_unique<CDlgDitemDetails>(
            TDialogForm([](QWidget& host) { SetControlId(new QLineEdit(&host), IDC_TITLE); }));
    }
    std::unique_ptr<CDlgDitemDetails> CreateDlgNew(TDitem*) override
    {
        auto dialog = CreateDlgEdit(nullptr);
        dialog->m_item = std::make_unique<TReport>();
        return dialog;
    }
};

class CRecordingTree : public CTreeOwner
{
public:
    std::vector<std::string> m_drops;

protected:
    bool OnDrop(TItem* source, TItem* target, bool after, bool) override
    {
        m_drops.push_back(
            (GetItemText(source) + (after ? " after " : " before ") + GetItemText(target)).Str());
        return true;
    }
};

} // namespace

TEST(DitemTest, KnowsItsPathAndTestsItsTitle)
{
    TReport report("a\\b\\plan");
    EXPECT_EQ(report.GetDir(), "a\\b\\");
    report.SetDir("c");
    EXPECT_EQ(report.GetPath(), "c\\plan");
    report.SetDir("");
    EXPECT_EQ(report.GetPath(), "plan");

    CLstDitem list;
    TDitemArray reports;
    reports.Add(&report);
    list.AddDitemArray(reports, true);
    EXPECT_EQ(list.GetDitem(list.GetSingleSel()), &report);

    EXPECT_THAT([&] { report.SetTitle(""); },
                testing::ThrowsMessage<Corvu::CExcMessage>("Report title cannot be empty"));
}

TEST(TreeDitemTest, AddsNothingWhereANameIsTaken)
{
    const CReportTree tree(CTreeDitem::typeEdit, {"a\\plan", "A\\PLAN", "a\\Plan\\x", "A", "a\\b\\y"});
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\plan", "a\\b\\y"));
    EXPECT_EQ(tree.GetPath(tree.FindApproxPath("A\\B\\none")), "a\\b\\");
    EXPECT_EQ(tree.FindPath("a\\b\\none"), nullptr);
    EXPECT_EQ(tree.CreateDragPrompt(tree.FindPath("a\\plan"), tree.FindPath("a\\b"), false, true),
              "Move Report\r\n  plan\r\nto folder\r\n  a\\b\\");
    EXPECT_EQ(tree.CreateDragPrompt(tree.FindPath("a\\b"), nullptr, true, true),
              "Copy folder\r\n  a\\b\\\r\nto the Root");
}

TEST(TreeDitemTest, DraggingMovesOrCopiesAndLosesNothing)
{
    CReportTree tree(CTreeDitem::typeEdit, {"a\\Plan", "b\\plan", "b\\A\\x"});
    tree.Drag("b\\plan", "a\\Plan");
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\Plan", "a\\plan (1)", "b\\A\\x"));
    EXPECT_EQ(tree.GetSelectedItem(), tree.FindPath("a\\plan (1)"));
    tree.Drag("b\\A", "");
    tree.Drag("a\\Plan", "a", Qt::ControlModifier);
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\Plan", "a\\plan (1)", "a\\Plan (2)", "A (1)\\x"));

    // Beside the tree there is no item to drop onto, so the drop goes to the top level.
    tree.Pull("a\\Plan (2)", {-20, 10});
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, {-20, 10});
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\Plan", "a\\plan (1)", "A (1)\\x", "Plan (2)"));
}

TEST(TreeDitemTest, RefusedAndCancelledDragsChangeNothing)
{
    CReportTree tree(CTreeDitem::typeEdit, {"a\\b\\x", "Stock\\y"});
    tree.SetReadOnlyDir("sTOCK", true);
    tree.Drag("a", "a\\b");
    tree.Drag("a\\b\\x", "a\\b");
    tree.Drag("a\\b\\x", "Stock\\y", Qt::ControlModifier);
    tree.Drag("Stock\\y", "a");

    tree.Pull("a\\b\\x", tree.PointOf("a"));
    EXPECT_TRUE(tree.InDrag());
    QTest::keyClick(&tree, Qt::Key_Delete);
    QTest::keyClick(&tree, Qt::Key_Escape);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, tree.PointOf("a"));
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\b\\x", "Stock\\y"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    EXPECT_THAT(tree.UseMenu("Stock\\y"), testing::IsEmpty());
    tree.EditLabel(tree.FindPath("Stock"));
    EXPECT_FALSE(tree.InEdit());
    tree.Drag("Stock\\y", "a", Qt::ControlModifier);
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\b\\x", "a\\y", "Stock\\y"));

    // A folder without items cannot be dragged, but a deriving class may still drop one: it stays.
    TItem* const empty = tree.CreateFolder(nullptr, "e");
    EXPECT_FALSE(tree.OnDrop(empty, tree.FindPath("a"), false, false));
    EXPECT_EQ(tree.FindPath("e"), empty);
}

TEST(TreeDitemTest, RenamingAFolderChangesEveryPathBelowIt)
{
    CReportTree tree(CTreeDitem::typeEdit, {"a\\x", "a\\b\\y", "new\\z"});
    EXPECT_THAT(tree.UseMenu("a", cmdRename),
                ElementsAre("&New Report", "New &Folder", "[&Edit]", "&Rename", "&Delete"));
    tree.TypeLabel(" week/1 ");
    for (const auto& [text, key] :
         {std::pair("NEW", Qt::Key_Return), {"//", Qt::Key_Return}, {"c", Qt::Key_Escape}}) {
        tree.OnRename();
        tree.TypeLabel(text, key);
    }
    EXPECT_THAT(tree.Paths(), ElementsAre("week 1\\x", "week 1\\b\\y", "new\\z"));

    tree.UseMenu("", cmdNewFolder);
    EXPECT_EQ(tree.GetSelectedItem(), tree.FindPath("New (1)"));
    EXPECT_TRUE(tree.InEdit());
}

TEST(TreeDitemTest, CreatesEditsAndDeletesItems)
{
    TMessageBoxes boxes;
    CReportTree tree(CTreeDitem::typeEdit, {"a\\x", "b\\y"});
    TDialogScript script([](TDialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_TITLE), "x (1)");
        dialog.Press(Qt::Key_Return);
    });
    script.Then([](TDialogDriver& dialog) {
        for (const char* title : {"X (1)", "z"}) {
            dialog.Type(IDC_TITLE, title);
            dialog.Press(Qt::Key_Return);
        }
    });
    tree.UseMenu("a\\x", cmdNew);
    tree.UseMenu("a\\x", cmdEdit);
    EXPECT_THAT(boxes.Take(), ElementsAre("duplicate title"));
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\z", "a\\x (1)", "b\\y"));

    QTest::keyClick(&tree, Qt::Key_Delete);
    boxes.Answer(IDNO);
    tree.UseMenu("a", cmdDelete);
    boxes.Answer(IDYES);
    tree.UseMenu("b", cmdDelete);
    EXPECT_EQ(boxes.Take().at(1), "b is a non-empty directory.  Would you like to delete it?");
    EXPECT_THAT(tree.Paths(), ElementsAre("a\\x (1)"));
}

TEST(TreeDitemTest, PickStatesRiseToTheFoldersAndDieWithTheirItems)
{
    CReportTree tree(CTreeDitem::typePick, {"top\\a\\x", "top\\a\\y"});
    TItem* const top = tree.FindPath("top");
    tree.PickDitem(tree.FindPath("top\\a\\x"));
    EXPECT_EQ(tree.GetItemSel(top), CTreeDitem::pickMixed);

    TDitemArray changed;
    tree.PickItem(tree.FindPath("top\\a"), changed);
    EXPECT_THAT(changed, ElementsAre(tree.GetItemDitem(tree.FindPath("top\\a\\y"))));
    EXPECT_EQ(tree.GetItemSel(top), CTreeDitem::pickAll);

    tree.DeleteDir(tree.FindPath("top\\a\\y"));
    EXPECT_EQ(tree.GetItemSel(tree.AddDitem(TReport("top\\a\\y"))), CTreeDitem::pickNone);
    tree.UnpickDitem(tree.FindPath("top\\a\\x"));
    EXPECT_EQ(tree.GetItemSel(top), CTreeDitem::pickNone);
}

TEST(TreeOwnerTest, ADragOpensItemsScrollsAndDropsBetween)
{
    CRecordingTree tree;
    tree.SetDragType(CTreeOwner::dragBetween, false);
    for (char name = 'a'; name <= 'h'; ++name)
        tree.InsertItem(CString(name));
    TItem* const folder = tree.FindPath("b");
    tree.InsertItem("inner", folder);
    tree.resize(200, 100);
    ShowAndActivate(tree);

    QWidget& viewport = *tree.viewport();
    const QRect row = tree.visualItemRect(folder);
    QTest::mousePress(&viewport, Qt::LeftButton, {}, tree.visualItemRect(tree.FindPath("a")).center());
    MovePointer(viewport, {row.left() - 5, row.center().y()});
    EXPECT_TRUE(QTest::qWaitFor([&] { return folder->isExpanded(); }, 30000));

    const QPoint below(50, viewport.height() + 10);
    MovePointer(viewport, below);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.IsItemFullyVisible(tree.GetLastUnhiddenItem()); }, 30000));
    QTest::mouseRelease(&viewport, Qt::LeftButton, {}, below);
    EXPECT_THAT(tree.m_drops, ElementsAre("a after h"));

    // Beside the tree the pointer is on no item, so it drops after the last one.
    const QPoint start = tree.visualItemRect(tree.FindPath("g")).center();
    const QPoint beside(viewport.width() + 10, start.y());
    QTest::mousePress(&viewport, Qt::LeftButton, {}, start);
    MovePointer(viewport, start + QPoint(30, 0));
    MovePointer(viewport, beside);
    QTest::mouseRelease(&viewport, Qt::LeftButton, {}, beside);
    EXPECT_THAT(tree.m_drops, ElementsAre("a after h", "g after h"));
}

TEST(TreeOwnerTest, ADoubleClickOpensAnItemAndASecondClickEditsIt)
{
    CTreeOwner tree;
    TItem* const folder = tree.InsertItem("folder");
    tree.InsertItem("inner", folder);
    ShowAndActivate(tree);
    const QPoint point = tree.visualItemRect(folder).center();
    QTest::mouseDClick(tree.windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(folder->isExpanded());
    EXPECT_FALSE(tree.InEdit());

    QTest::mouseClick(tree.windowHandle(), Qt::LeftButton, {}, point);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.InEdit(); }, 30000));
    QTest::keyClicks(tree.focusWidget(), "other");
    QTest::keyClick(tree.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(CTreeOwner::GetItemText(folder), "folder");
}
