#include "mirel/app/dialogs/control_ids.h"
#include "tests/mirel/views/tree_fixture.h"

using namespace Testing;

namespace {

class ViewMch : public TTreeTest
{
protected:
    void OpenPark(const TWorkspaceFiles& files)
    {
        Open(files);
        ShowTree(kMachinePark);
    }

    void OpenParallelMachines()
    {
        OpenPark({"Flexible:\nWorkcenter: A\nRelease: 4\nStatus: C\nMachine: A1\nMachine: A2\nRelease: 7\n",
                  "Shop: Single\nJob: J1\nOper: A;3;A\n", "Schedule: P\nMachine: A;A1\nOper: J1\n"});
    }
};

TEST_F(ViewMch, OrdinaryWorkcentersAreAFlatListAndOneAlwaysStays)
{
    OpenPark(ShopS());
    EXPECT_EQ(Print(), TTexts{"1 ID MCs Avail Status M1 1 0 A M2 1 0 A"});
    Click(0);
    EXPECT_TRUE(m_tree->IsCommandEnabled(ID_WORKCENTER_DELETE));
    EXPECT_FALSE(m_tree->IsCommandEnabled(ID_MACHINE_ADD));

    Click(1, Qt::ShiftModifier);
    const TDialogScript noDialogs;
    Press(Qt::Key_Delete);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(GetNames(), "M1 M2");
}

TEST_F(ViewMch, AddingAWorkcenterClearsTheSchedulesFirst)
{
    OpenPark(ShopS());
    TDialogScript script(Answer(IDCANCEL));
    m_tree->SendCommand(ID_WORKCENTER_ADD);
    EXPECT_TRUE(ActiveSchedule());

    script.Then(Answer(IDNO)).Then([](TDialogDriver& dialog) {
        dialog.Type(IDC_RELEASE, "5");
        dialog.Click(IDOK);
    });
    m_tree->SendCommand(ID_WORKCENTER_ADD);
    EXPECT_FALSE(ActiveSchedule());
    EXPECT_EQ(GetNames(), "M1 M2 M3");
    EXPECT_EQ(Text(2, 2), "5");
    EXPECT_TRUE(m_tree->GetDocument().IsModified());
}

TEST_F(ViewMch, AddedMachinesJoinTheSchedulesAndTheLastOneDeletedIsReplaced)
{
    OpenParallelMachines();
    EXPECT_FALSE(m_tree->IsCommandEnabled(ID_WORKCENTER_ADD));
    Click(0);
    TDialogScript script([](TDialogDriver& dialog) {
        dialog.Type(IDC_MACHINE_COUNT, "2");
        dialog.Click(IDOK);
    });
    m_tree->SendCommand(ID_MACHINE_ADD);
    EXPECT_EQ(Print(), TTexts{"1 ID MCs Avail Status A 4 A1 4 C A2 7 C A3 4 C A4 4 C"});
    ASSERT_TRUE(ActiveSchedule());
    EXPECT_EQ(ActiveSchedule()->m_sequences.GetSize(), 4);

    ClickExpandBox(0);
    Click(1);
    Click(4, Qt::ShiftModifier);
    script.Then(Answer(IDYES)).Then(Answer(IDNO));
    Press(Qt::Key_Delete);
    EXPECT_EQ(GetNames(), "A A.01");
    EXPECT_FALSE(ActiveSchedule());
}

TEST_F(ViewMch, PlusAndMinusOpenAndCloseAGroupSoTheKeyboardReachesItsMachines)
{
    OpenParallelMachines();
    Press(Qt::Key_Down);
    EXPECT_EQ(GetSelected(), TRows{0});

    Press(Qt::Key_Plus);
    Press(Qt::Key_Down);
    EXPECT_EQ(GetExpanded(), TRows{0});
    EXPECT_EQ(GetSelected(), TRows{1});
    EXPECT_TRUE(m_tree->IsCommandEnabled(ID_MACHINE_EDIT));

    Press(Qt::Key_Minus);
    EXPECT_TRUE(GetExpanded().empty());
    EXPECT_EQ(GetSelected(), TRows{0});
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(ViewMch, OpeningARowEditsItsKind)
{
    OpenParallelMachines();
    ClickExpandBox(0);
    TDialogScript script([](TDialogDriver& dialog) { EXPECT_EQ(dialog.Text(IDC_MACHINE), "A2"); });
    script.Then([](TDialogDriver& dialog) { EXPECT_TRUE(dialog.IsShown(IDC_SETUP_MATRIX)); });
    DoubleClick(2);
    Click(0);
    Press(Qt::Key_Return);
}

TEST_F(ViewMch, NoWindowShowsDeletedObjectsBehindTheNextMessageBox)
{
    OpenPark(ShopS());
    for (const EWindow window : kAllWindows)
        Show(window);
    const auto& sequence = dynamic_cast<const CViewTree&>(*App().GetView(kSequence));

    int boxes = 0;
    const auto previous = CorvuGui::SetMessageBoxHook([&](auto&&...) {
        ++boxes;
        for (const EWindow window : kAllWindows)
            App().GetFrame(window)->grab();
        EXPECT_EQ(GetRowCount(), 0);
        EXPECT_TRUE(sequence.GetRows().empty());
        return IDOK;
    });
    // Emptying a document frees its objects before any window hears of it.
    App().GetDocument(kSequence)->DeleteContents();
    App().GetDocument(kMachinePark)->DeleteContents();
    CorvuGui::AfxMB("next");

    // Opening a bad file empties the park twice, and reports after the second time.
    App().OpenDocumentFile(
        m_folder.Write("bad.mch", "Ordinary:\nWorkcenter: X\nWorkcenter: Y\nStatus: 77\n"));
    CorvuGui::SetMessageBoxHook(previous);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(GetRowCount(), 0);
}

} // namespace
