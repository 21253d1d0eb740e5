#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/drag_field.h"
#include "corvu/gui/controls/lst_drag_companion.h"
#include "corvu/gui/controls/lst_mask.h"
#include "corvu/gui/dialogs/dlg_tt.h"
#include "tests/support/gui/dialog_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

using namespace CorvuGui;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr quintptr kHighBits = 0xFEDCBA9800000000;

/// One item for each letter, in a list that has room for six rows.
void Fill(CLstOwner& list, std::string_view letters)
{
    for (const char letter : letters)
        list.AddItemData(CString(letter), kHighBits + letter);
    list.EnsureInit();
    list.setFixedSize(150, 6 * list.GetItemHeight() + 2 * list.frameWidth());
}

std::string Letters(const CLstOwner& list)
{
    std::string letters;
    for (int index = 0; index < list.count(); ++index)
        letters += list.GetString(index).Str();
    return letters;
}

QPoint Row(const CLstOwner& list, int row)
{
    return {20, row * list.GetItemHeight() + list.GetItemHeight() / 2};
}

void Send(CLstOwner& list, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, point, list.viewport()->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    QApplication::sendEvent(list.viewport(), &event);
}

void Pull(CLstOwner& list, int row, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    Send(list, QEvent::MouseButtonPress, Row(list, row), modifiers);
    Send(list, QEvent::MouseMove, Row(list, row) + QPoint(5, 0), modifiers);
    Send(list, QEvent::MouseMove, to, modifiers);
}

void Drag(CLstOwner& list, int row, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    Pull(list, row, to, modifiers);
    Send(list, QEvent::MouseButtonRelease, to, modifiers);
}

struct CWatchedList : CLstOwner
{
    explicit CWatchedList(std::string_view letters = "abcd")
    {
        SetDragEnabled(true);
        SetCopyEnabled(true);
        Fill(*this, letters);
        ShowAndActivate(*this);
    }

    void OnEndDrag(int item, bool dropped) override { ends.emplace_back(item, dropped); }
    bool OnEndEdit(int, CString& text) override { return text != "refused"; }

    QLineEdit& Editor()
    {
        auto* edit = findChild<QLineEdit*>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
        return *edit;
    }

    std::vector<std::pair<int, bool>> ends;
};

TEST(List, DraggingMovesOrCopiesAnItemWithItsData)
{
    const struct
    {
        int source;
        int drop;
        Qt::KeyboardModifiers modifiers;
        const char* letters;
        int selected;
    } cases[] = {
        {0, 4, {}, "bcda", 3},
        {3, 1, {}, "adbc", 1},
        {1, 1, {}, "abcd", 1},
        {1, 2, {}, "abcd", 1},
        {0, 3, Qt::ControlModifier, "abcad", 3},
        {1, 1, Qt::ControlModifier, "abbcd", 1},
    };
    for (const auto& c : cases) {
        CWatchedList list;
        list.SetSingleSel(c.source);
        Drag(list, c.source, Row(list, c.drop), c.modifiers);
        EXPECT_EQ(Letters(list), c.letters);
        EXPECT_EQ(list.GetSingleSel(), c.selected);
        EXPECT_EQ(list.GetItemData(c.selected), kHighBits + c.letters[c.selected]);
        EXPECT_THAT(list.ends, ElementsAre(std::pair(c.source, true)));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(List, ADragEndsWithoutEffectOnEscapeOrBesideTheList)
{
    CWatchedList list;
    Drag(list, 0, QPoint(-10, Row(list, 3).y()));

    Pull(list, 1, Row(list, 4));
    EXPECT_TRUE(list.InDrag());
    QTest::keyClick(&list, Qt::Key_Escape);
    Send(list, QEvent::MouseMove, Row(list, 3));
    Send(list, QEvent::MouseButtonRelease, Row(list, 3));

    EXPECT_EQ(Letters(list), "abcd");
    EXPECT_EQ(list.GetSingleSel(), 1);
    EXPECT_THAT(list.ends, ElementsAre(std::pair(0, false), std::pair(1, false)));
}

TEST(List, DraggingBeyondAnEndScrolls)
{
    CWatchedList list("abcdefgh");
    const QPoint below = Row(list, 7);
    Pull(list, 0, below);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.GetTopIndex() == 2; }));
    Send(list, QEvent::MouseButtonRelease, below);
    EXPECT_EQ(Letters(list), "bcdefgha");

    list.SetTopIndex(2);
    Pull(list, 5, QPoint(20, -5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.GetTopIndex() == 0; }));
    Send(list, QEvent::MouseButtonRelease, QPoint(20, -5));
    EXPECT_EQ(Letters(list), "abcdefgh");
}

TEST(List, TheHitTestCopesWithNoItemsNoHeightAndSeveralColumns)
{
    struct CUnmeasurable : CLstOwner
    {
        int Measure(int) override { Corvu::ThrowMessage("cannot measure"); }
    } flat;
    int outside = 0;
    EXPECT_EQ(flat.ItemFromPointAF(QPoint(1, 1), outside), -1);
    Fill(flat, "ab");
    ShowAndActivate(flat);
    EXPECT_EQ(flat.ItemFromPointAF(QPoint(1, 500), outside), 2);
    EXPECT_EQ(outside, 1);

    CLstOwner wide;
    wide.setWrapping(true);
    Fill(wide, "abcdefgh");
    wide.setFixedSize(600, wide.height());
    ShowAndActivate(wide);
    const QPoint h = wide.visualItemRect(wide.item(7)).center();
    EXPECT_GT(h.x(), wide.visualItemRect(wide.item(0)).right());
    EXPECT_EQ(wide.ItemFromPointAF(h), 7);
    EXPECT_EQ(wide.ItemFromPointAF(QPoint(700, h.y()), outside), 7);
    EXPECT_EQ(outside, 7 - h.y() / wide.GetItemHeight());
    EXPECT_EQ(wide.ItemFromPointAF(QPoint(h.x(), -1)), -1);
}

TEST(List, TheEditorCommitsOnEnterAndOnLeavingButNotOnEscape)
{
    CWatchedList list;
    list.SetEditMode(CLstOwner::editOnDoubleClick);
    const auto edit = [&](const char* text, const std::function<void(QLineEdit&)>& finish) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(list, 1));
        Send(list, QEvent::MouseButtonDblClick, Row(list, 1));
        EXPECT_TRUE(list.InEdit());
        QTest::keyClicks(&list.Editor(), text);
        finish(list.Editor());
        ShowAndActivate(list);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list.InEdit(); }));
        return Letters(list);
    };
    const auto press = [](Qt::Key key) {
        return [key](QLineEdit& editor) { QTest::keyClick(&editor, key); };
    };
    EXPECT_EQ(edit("X", press(Qt::Key_Return)), "aXcd");
    EXPECT_EQ(edit("Y", press(Qt::Key_Escape)), "aXcd");
    EXPECT_EQ(edit("refused", press(Qt::Key_Return)), "aXcd");
    EXPECT_EQ(edit("Z", [](QLineEdit&) {}), "aZcd");
    EXPECT_EQ(list.GetItemData(1), kHighBits + 'b');
}

TEST(List, ASecondClickStartsTheEditorAndADoubleClickDoesNot)
{
    CWatchedList list;
    list.SetEditMode(CLstOwner::editOnSecondClick);
    const QSignalSpy selections(&list, &CLstOwner::SelChange);
    const QSignalSpy doubleClicks(&list, &QListWidget::itemDoubleClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(list, 2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(list, 2));
    Send(list, QEvent::MouseButtonDblClick, Row(list, 2));
    Send(list, QEvent::MouseButtonRelease, Row(list, 2));
    // Timers fire in the order they fall due, so a second click's 500 ms timer left running would have
    // started the editor before this one fires, however busy the machine.
    bool later = false;
    QTimer::singleShot(600, Qt::PreciseTimer, [&] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 30000));
    EXPECT_FALSE(list.InEdit());
    EXPECT_EQ(selections.size(), 1);
    EXPECT_EQ(doubleClicks.size(), 1);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(list, 2));
    EXPECT_FALSE(list.InEdit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.InEdit(); }));
    EXPECT_EQ(list.Editor().text(), "c");
}

TEST(List, ColumnsStartUnderTheirLabels)
{
    constexpr int kAnchor = 600;
    CDlgTT dialog;
    auto* list = new CLstOwner(&dialog);
    list->move(10, 30);
    list->SetColumnAnchorId(kAnchor);
    for (const int column : {1, 2}) {
        auto* label = new QWidget(&dialog);
        SetControlId(label, kAnchor + column);
        label->move(10 + list->frameWidth() + 50 * column * column, 0);
    }
    ShowAndActivate(dialog);
    list->grab();
    EXPECT_THAT(list->GetColumnWidths(), ElementsAre(50, 150));
}

TEST(List, ANewTitleDiffersFromEveryItem)
{
    CLstOwner list;
    for (const char* text : {"Plan (1)", "Zeta", "Plan"})
        list.AddString(text);
    CString title = "Plan";
    list.CreateUniqueTitle(title);
    EXPECT_EQ(title, "Plan (2)");
}

/// Capital letters are disabled.
struct CLetterMask : CLstMask
{
    bool IsEnabled(int item) const override { return GetString(item)[0] >= 'a'; }
};

TEST(MaskedList, KeysAndClicksSkipDisabledItems)
{
    CLetterMask list;
    Fill(list, "AbCDeFGHiJ");
    ShowAndActivate(list);
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_X, 1},    {Qt::Key_Up, 1}, {Qt::Key_Down, 4},     {Qt::Key_Down, 8},
        {Qt::Key_Down, 8}, {Qt::Key_Up, 4}, {Qt::Key_PageDown, 8}, {Qt::Key_PageUp, 1},
    };
    for (const auto& [key, selected] : steps) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.GetSingleSel(), selected);
    }
    list.SetTopIndex(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(list, 2));
    EXPECT_EQ(list.GetSingleSel(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(list, 4));
    EXPECT_EQ(list.GetSingleSel(), 4);
}

TEST(MaskedList, FixSelectionLeavesADisabledItem)
{
    CLetterMask list;
    Fill(list, "abc");
    const auto disableAndFix = [&](int item) {
        list.SetString(item, "X");
        list.FixSelection();
        return list.GetSingleSel();
    };
    list.SetSingleSel(1);
    EXPECT_EQ(disableAndFix(1), 2);
    EXPECT_EQ(disableAndFix(2), 0);
    EXPECT_EQ(disableAndFix(0), -1);
}

TEST(DragField, DropsOnACompanionAndSurvivesEitherSideGoingFirst)
{
    using TDrop = std::pair<QWidget*, QWidget*>;
    struct TField : TDragField
    {
        void Drop(QWidget* source, QWidget* target) override { drops.emplace_back(source, target); }
        std::vector<TDrop> drops;
    };
    QWidget window;
    CLstDragCompanion left(&window);
    auto right = std::make_unique<CLstDragCompanion>(&window);
    Fill(left, "ab");
    Fill(*right, "c");
    right->move(200, 0);
    ShowAndActivate(window);
    const QPoint onRight(220, 10);
    Drag(left, 0, onRight);

    auto field = std::make_unique<TField>();
    left.SetDragField(field.get());
    right->SetDragField(field.get());
    Drag(left, 0, QPoint(175, 10));
    Pull(left, 0, onRight);
    QTest::keyClick(&left, Qt::Key_Escape);
    Send(left, QEvent::MouseButtonRelease, onRight);
    Drag(left, 1, onRight);
    EXPECT_THAT(field->drops, ElementsAre(TDrop(&left, right.get())));
    EXPECT_EQ(Letters(left), "ab");

    Pull(*right, 0, QPoint(-100, 10));
    EXPECT_TRUE(field->InDrag());
    right.reset();
    EXPECT_FALSE(field->InDrag());
    EXPECT_EQ(field->GetCount(), 1);

    Pull(left, 0, onRight);
    field.reset();
    EXPECT_EQ(left.GetDragField(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
