#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/gui/controls/spin_button.h"
#include "tests/corvu/gui/dialogs/sample_dialog.h"
#include "tests/support/scratch_folder.h"

#include <QTest>

using namespace CorvuGui;
using namespace Testing;
using CorvuMath::NanI;
using CorvuMath::TQuantity;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

int StoredInt(const char* name)
{
    return Corvu::GetUserProfileInt(CSampleDialog::kSection, name, NanI);
}

CString StoredText(const char* name)
{
    return Corvu::GetUserProfileStr(CSampleDialog::kSection, name, "absent");
}

struct CLimitDialog : CSampleDialog
{
    CLimitDialog()
    {
        AddDU<TPrcDataUnit>("Share", IDC_SHARE, share, 0.125, 0, 0, 1);
        AddDU<TChkDataUnit>("Limited", IDC_LIMITED, limited, false, false);
        AddDU<TSpnDataUnit>("Limit", IDC_LIMIT, IDC_LIMIT_SPIN, limit, 4, 0, 1, 10);
        AddCheck(IDC_LIMITED, IDC_LIMIT, 1);
    }

    double share;
    bool limited;
    int limit;
};

TEST(DataUnits, ARefusedValueKeepsTheDialogOpenAndStoresNothing)
{
    TMessageBoxes boxes;
    CLimitDialog dialog;
    const int result = RunModal(dialog, [&](TDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SHARE), "12.5");
        EXPECT_FALSE(d.IsEnabled(IDC_LIMIT));
        d.Click(IDC_LIMITED);
        EXPECT_EQ(d.FocusId(), IDC_LIMIT);
        EXPECT_EQ(d.Item<QLineEdit>(IDC_LIMIT).selectedText(), "4");
        d.Type(IDC_LIMIT, "11");
        d.Type(IDC_SHARE, "50");
        d.Click(IDOK);
        EXPECT_THAT(boxes.Take(), ElementsAre("Please enter an integer between 1 and 10."));
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), IDC_LIMIT);
        d.Press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(std::tuple(dialog.share, dialog.limited, dialog.limit), std::tuple(0.125, false, 4));
    EXPECT_EQ(StoredText("Share"), "absent");
    EXPECT_EQ(StoredInt("Limited"), NanI);
    EXPECT_EQ(StoredInt("Limit"), NanI);
}

TEST(DataUnits, OkStoresTheNeededUnitsAndZeroesTheOthers)
{
    Corvu::WriteUserProfileInt(CSampleDialog::kSection, "Limit", 7);
    TMessageBoxes boxes;
    CLimitDialog dialog;
    const int result = RunModal(dialog, [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LIMIT), "7");
        d.Click(IDC_LIMITED);
        d.Type(IDC_LIMIT, "junk");
        d.Click(IDC_LIMITED);
        d.Type(IDC_SHARE, "30");
        d.Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(boxes.Take(), IsEmpty());
    EXPECT_EQ(dialog.limit, 0);
    EXPECT_EQ(dialog.share, 0.3);
    EXPECT_EQ(StoredInt("Limit"), 7);

    CLimitDialog next;
    RunModal(next, [](TDialogDriver& d) { EXPECT_EQ(d.Text(IDC_SHARE), "30"); });
}

TEST(DataUnits, ARefusalAfterTheUnitsTakesTheirChangesBack)
{
    struct CPicky : CLimitDialog
    {
        void DoDataExchange(CDataExchange& dx) override
        {
            CLimitDialog::DoDataExchange(dx);
            dx.PrepareCtrl(IDC_NAME);
            if (dx.IsSaving())
                Corvu::ThrowMessage("taken");
        }
    } dialog;
    TMessageBoxes boxes;
    RunModal(dialog, [](TDialogDriver& d) {
        d.Type(IDC_SHARE, "50");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_NAME);
    });
    EXPECT_THAT(boxes.Take(), ElementsAre("Taken"));
    EXPECT_EQ(dialog.share, 0.125);
}

TEST(DataUnits, EachKindOfBadTextHasItsMessage)
{
    int whole = 0;
    double real = 0;
    CString text;
    TQuantity quantity;
    using TUnit = std::unique_ptr<TDataUnit>;
    const auto integer = [&] { return TUnit(new TIntDataUnit("", IDC_NAME, whole, 1, 0, 0, 9)); };
    const auto number = [&] { return TUnit(new TDblDataUnit("", IDC_NAME, real, 1, 0, 0.00001, 100000)); };
    const auto percent = [&] { return TUnit(new TPrcDataUnit("", IDC_NAME, real, 1, 0, 0.07, 1)); };
    const auto string = [&](int min) { return TUnit(new TStrDataUnit("", IDC_NAME, text, "", "", min, 5)); };
    const auto folder = [&] { return TUnit(new TDirDataUnit("", IDC_NAME, text, "", "", false)); };
    const auto amount = [&] { return TUnit(new TQuaDataUnit("", IDC_NAME, quantity, {}, {})); };
    std::tuple<TUnit, const char*, std::string> cases[] = {
        {integer(), "", "Please enter an integer."},
        {integer(), "2x", "Please enter an integer."},
        {integer(), "99999999999", "Please enter an integer."},
        {integer(), " 9 ", ""},
        {number(), "?", "Please enter a number."},
        {number(), "0", "Please enter a number between 0.00001 and 100000."},
        {percent(), "120", "Please enter a number between 7 and 100."},
        {percent(), "7", ""},
        {string(1), "", "Please enter a non-empty string"},
        {string(3), "ab", "String too short, please enter at least 3 characters"},
        {string(0), "abcdef", "Please enter no more than 5 characters."},
        {string(0), "äöüäö", ""},
        {folder(), "", "Directory name cannot be empty"},
        {folder(), "/no/such/folder", "Enter a valid directory"},
        {amount(), "", "Number expected"},
        {amount(), "5%x", "Extra characters"},
    };
    for (auto& [unit, typed, message] : cases) {
        SCOPED_TRACE(typed);
        TMessageBoxes boxes;
        CSampleDialog dialog;
        dialog.AddDU(std::move(unit));
        dialog.Create();
        dialog.SetDlgItemText(IDC_NAME, typed);
        EXPECT_EQ(dialog.UpdateData(), message.empty());
        EXPECT_EQ(boxes.Take(), TMessageBoxes::TTexts(message.empty() ? 0 : 1, message));
    }
}

TEST(DataUnits, MixedValuesShowEmptyAndChangeNoObject)
{
    int counts[] = {5, 5, 7};
    double shares[] = {0.5, 0.25, 0.5};
    CString names[] = {"a", "b", "a"};
    bool flags[] = {true, false, true};
    int count = 0;
    double share = 0;
    CString name;
    Corvu::T3State flag;
    int mode = 0;

    CSampleDialog dialog;
    dialog.m_multiSel = true;
    dialog.AddDU<TIntDataUnit>("Count", IDC_LIMIT, count, 1, 0, 1, 10);
    dialog.AddDU<TDblDataUnit>("Share", IDC_SHARE, share, 1, 0, 0, 1);
    dialog.AddDU<TStrDataUnit>("Name", IDC_NAME, name, "", "", 1, 9);
    dialog.AddDU<TChkDataUnit>("Flag", IDC_LIMITED, flag, false, false);
    dialog.AddDU<TRadDataUnit>("Mode", IDC_MODE, mode, NanI, 0, 2);
    dialog.CheckDlgButton(IDC_MODE, true);
    for (int i = 0; i < 3; ++i) {
        TDataMass::FillMultiSel(i, count, counts[i]);
        TDataMass::FillMultiSel(i, share, shares[i]);
        TDataMass::FillMultiSel(i, name, names[i]);
        TDataMass::FillMultiSel(i, flag, flags[i]);
        EXPECT_EQ(count, i < 2 ? 5 : NanI);
    }
    const int result = RunModal(dialog, [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LIMIT) + d.Text(IDC_SHARE) + d.Text(IDC_NAME), "");
        EXPECT_EQ(d.Item<QCheckBox>(IDC_LIMITED).checkState(), Qt::PartiallyChecked);
        EXPECT_FALSE(d.IsChecked(IDC_MODE) || d.IsChecked(IDC_MODE + 1));
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    for (int i = 0; i < 3; ++i) {
        TDataMass::ReadMultiSel(count, counts[i]);
        TDataMass::ReadMultiSel(share, shares[i]);
        TDataMass::ReadMultiSel(name, names[i]);
        TDataMass::ReadMultiSel(flag, flags[i]);
    }
    EXPECT_THAT(counts, ElementsAre(5, 5, 7));
    EXPECT_THAT(shares, ElementsAre(0.5, 0.25, 0.5));
    EXPECT_THAT(names, ElementsAre("a", "b", "a"));
    EXPECT_THAT(flags, ElementsAre(true, false, true));
    EXPECT_EQ(mode, NanI);
    EXPECT_EQ(StoredInt("Flag"), NanI);
    EXPECT_EQ(StoredText("Name"), "absent");
}

TEST(DataUnits, SettingsThatAreMissingOrDamagedLeaveTheInitialValue)
{
    Corvu::WriteUserProfileStr(CSampleDialog::kSection, "Damaged", "x");
    Corvu::WriteUserProfileStr(CSampleDialog::kSection, "Empty", "");
    Corvu::WriteUserProfileStr(CSampleDialog::kSection, "Amount", "12.5%");
    double real = 0;
    CString empty;
    CString missing;
    TQuantity amount;
    TQuantity damaged;
    int inserted = 0;

    CSampleDialog dialog;
    dialog.AddDU<TDblDataUnit>("Damaged", IDC_SHARE, real, 2, 0, 0, 9);
    dialog.AddDU<TQuaDataUnit>("Damaged", IDC_ROUNDS, damaged, TQuantity::Qua100, TQuantity::Qua0);
    dialog.AddDU<TStrDataUnit>("Empty", IDC_NAME, empty, "init", "", 0, 9);
    dialog.AddDU<TCbsDataUnit>("Missing", IDC_KIND, missing, "init", "");
    dialog.AddDU<TQuaDataUnit>("Amount", IDC_LIMIT, amount, TQuantity::Qua0, TQuantity::Qua0);
    dialog.InsertDU(std::make_unique<TIntDataUnit>("Inserted", IDC_MODE_VALUE, inserted, 3, 0, 0, 9));

    EXPECT_EQ(real, 2);
    EXPECT_EQ(damaged, TQuantity::Qua100);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(missing, "init");
    EXPECT_EQ(amount, TQuantity(12.5, true));
    EXPECT_EQ(inserted, NanI);
    EXPECT_EQ(dialog.FindDU(IDC_SHARE)->GetIndex(), 1);
}

TEST(DataUnits, TextFormsReadBack)
{
    CString text;
    Corvu::T3State state;
    CSampleDialog dialog("");
    const TDataUnit& string = dialog.AddDU<TStrDataUnit>("Text", IDC_NAME, text, "say \"a\"", "", 0, 9);
    const TDataUnit& check = dialog.AddDU<TChkDataUnit>("State", IDC_LIMITED, state, Corvu::t3Undef, false);
    EXPECT_TRUE(check.PeerNeeded(0));

    CorvuIO::TStringBufferA buffer;
    check.Write(buffer);
    string.Write(buffer);
    EXPECT_STREQ(buffer.GetString(), R"(+"say \"a\"")");

    string.Zero();
    CorvuIO::TStringSpacer spacer(buffer.GetString());
    check.Read(spacer);
    string.Read(spacer);
    EXPECT_TRUE(state == true);
    EXPECT_EQ(text, "say \"a\"");
}

TEST(DataUnits, TheInfinitySpinReachesItsTopBeyondSixteenBits)
{
    int rounds = 0;
    CSampleDialog dialog;
    dialog.AddDU<TSpnInfDataUnit>("Rounds", IDC_ROUNDS, IDC_ROUNDS_SPIN, rounds, 99998, 0, 1, 100000);
    RunModal(dialog, [](TDialogDriver& d) {
        QWidget& spin = d.Item(IDC_ROUNDS_SPIN);
        QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(spin.width() / 2, 3));
        EXPECT_EQ(d.Text(IDC_ROUNDS), "99999");
        d.Press(Qt::Key_Up);
        d.Press(Qt::Key_Up);
        EXPECT_EQ(d.Text(IDC_ROUNDS), "oxo");
        d.Click(IDOK);
    });
    EXPECT_EQ(rounds, 0x7FFFFFFF);
    EXPECT_EQ(StoredInt("Rounds"), 0x7FFFFFFF);

    RunModal(dialog, [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ROUNDS), "oxo");
        auto& spin = d.Item<CSpinButton>(IDC_ROUNDS_SPIN);
        QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(spin.width() / 2, spin.height() - 3));
        EXPECT_EQ(d.Text(IDC_ROUNDS), "99999");
        spin.Step(std::numeric_limits<int>::max());
        EXPECT_EQ(d.Text(IDC_ROUNDS), "oxo");
    });
}

TEST(DataUnits, RadioButtonsAndMasksControlTheirDependents)
{
    int mode = 0;
    int bits = 0;
    int values[2] = {};
    int limit = 0;
    CSampleDialog dialog;
    dialog.AddDU<TRadDataUnit>("Mode", IDC_MODE, mode, 0, 0, 2);
    dialog.AddDU<TMskDataUnit>("Bits", IDC_BITS, bits, 1, 0, 3, 0);
    for (const int i : {0, 1})
        dialog.AddDU<TIntDataUnit>("", IDC_MODE_VALUE + i, values[i], 5, -1, 0, 9);
    dialog.AddDU<TIntDataUnit>("", IDC_LIMIT, limit, 5, -1, 0, 9);
    dialog.AddCheck(IDC_MODE, IDC_MODE_VALUE, 2);
    dialog.AddCheck(IDC_BITS, IDC_NAME, IDC_LIMIT, 1);

    RunModal(dialog, [](TDialogDriver& d) {
        d.Item(IDC_MODE).setFocus();
        d.Press(Qt::Key_Down);
        EXPECT_FALSE(d.IsEnabled(IDC_MODE_VALUE));
        EXPECT_TRUE(d.IsEnabled(IDC_MODE_VALUE + 1));
        d.Click(IDC_BITS);
        d.Click(IDC_BITS + 1);
        EXPECT_FALSE(d.IsEnabled(IDC_NAME) || d.IsEnabled(IDC_LIMIT));
        d.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(mode, bits, limit), std::tuple(1, 2, -1));
    EXPECT_THAT(values, ElementsAre(-1, 5));
}

TEST(DataUnits, AComboShowsTheLastItemWithTheDataOrNone)
{
    int kind = 0;
    CSampleDialog dialog;
    auto& combo = dialog.Item<QComboBox>(IDC_KIND);
    for (const int data : {7, 8, 7, 9})
        combo.addItem("item", data);
    dialog.AddDU<TCbdDataUnit>("", IDC_KIND, kind, 7, 0);
    dialog.Create();
    EXPECT_EQ(combo.currentIndex(), 2);

    kind = 1;
    dialog.UpdateData(false);
    EXPECT_EQ(combo.currentIndex(), -1);
    dialog.UpdateData(true);
    EXPECT_EQ(kind, NanI);
}

TEST(DataUnits, TextsThatAreOnlyShownSurvive)
{
    CString name;
    CString face;
    CSampleDialog dialog;
    dialog.Item<QComboBox>(IDC_KIND).addItem("Other");
    dialog.AddDU<TStrDataUnit>("", IDC_NAME, name, "M\xFCller", "", 0, 9);
    dialog.AddDU<TCbsDataUnit>("", IDC_KIND, face, "Not listed", "");
    dialog.LimitDlgItemText(IDC_LIMIT, 3);
    dialog.SetDlgItemInt(IDC_LIMIT, 12345);
    RunModal(dialog, [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_LIMIT), "12345");
        d.Window<CDlg>().SetDlgItemInt(IDC_LIMIT, 1);
        d.Type(IDC_LIMIT, "98765");
        EXPECT_EQ(d.Text(IDC_LIMIT), "987");
        EXPECT_EQ(d.Text(IDC_KIND), "");
        d.Click(IDOK);
    });
    EXPECT_EQ(name, "M\xFCller");
    EXPECT_EQ(face, "Not listed");
}

TEST(DataUnits, AFolderIsMadeAndStoredWithItsSlash)
{
    const TScratchFolder scratch;
    const std::filesystem::path path = std::filesystem::path(scratch.Path()) / "new";
    CString folder;
    CSampleDialog dialog;
    dialog.AddDU<TDirDataUnit>("Folder", IDC_NAME, folder, path.c_str(), "", true);
    RunModal(dialog, [](TDialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(StoredText("Folder").Str(), path.string() + "/");
}

} // namespace
