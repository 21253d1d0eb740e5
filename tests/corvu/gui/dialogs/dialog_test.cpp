#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/dialogs/dlg_self_destruct.h"
#include "corvu/gui/dialogs/help.h"
#include "corvu/gui/dialogs/widget_message_box.h"
#include "platform/string_table.h"
#include "tests/corvu/gui/dialogs/sample_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace CorvuGui;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr unsigned IDS_LIMIT_TIP = 61000;
constexpr unsigned IDS_NO_BIT = 62000;
constexpr TStringEntry kEntries[] = {
    {IDC_SET_LIMIT, "own text"},
    {IDC_SHARE, "share of the work\nShare"},
    {IDS_LIMIT_TIP, "upper limit\nin hours"},
    {IDS_NO_BIT, "choose one"},
};

class Dialog : public testing::Test
{
protected:
    Dialog()
    {
        static constexpr TStringTable kTexts(kEntries);
        Corvu::SetAppStrings(kTexts);
    }

    ~Dialog() override
    {
        static constexpr TStringTable kNone({});
        Corvu::SetAppStrings(kNone);
        SetHelpHandler({});
    }

    TMessageBoxes m_boxes;
    CSampleDialog m_dialog;
};

/// A new line edit with the number.
QLineEdit* Numbered(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    SetControlId(edit, id);
    return edit;
}

TEST_F(Dialog, EveryWayOutGivesItsResult)
{
    m_dialog.OnClick(IDC_SET_LIMIT, [this] { m_dialog.EndDialog(IDNO); });
    const std::pair<TDialogStep, int> cases[] = {
        {[](TDialogDriver& d) { d.Click(IDOK); }, IDOK},
        {[](TDialogDriver& d) { d.Click(IDCANCEL); }, IDCANCEL},
        {[](TDialogDriver& d) { d.Click(IDC_SET_LIMIT); }, IDNO},
        {[](TDialogDriver& d) { d.Press(Qt::Key_Escape); }, IDCANCEL},
        {[](TDialogDriver& d) { d.Window().close(); }, IDCANCEL},
        {[](TDialogDriver& d) { d.Window().hide(); }, IDCANCEL},
    };
    for (const auto& [step, expected] : cases) {
        const int result = RunModal(m_dialog, [&step](TDialogDriver& d) {
            EXPECT_TRUE(TModalCounter::IsModal());
            step(d);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(result, expected);
        EXPECT_FALSE(TModalCounter::IsModal());
    }
}

TEST_F(Dialog, CanEndBeforeItAppears)
{
    struct CShy : CDlgTT
    {
        void OnInitDialog() override { EndDialog(IDOK); }
    } shy;
    const TDialogScript noDialogs;
    EXPECT_EQ(shy.DoModal(), IDOK);
}

TEST_F(Dialog, ANestedDialogBelongsToItsOpenerAndKeepsItsControlsToItself)
{
    m_dialog.OnClick(IDC_SET_LIMIT, [] { CSampleDialog().DoModal(); });
    TDialogScript script([](TDialogDriver& outer) { outer.Click(IDC_SET_LIMIT); });
    script.Then([this](TDialogDriver& inner) {
        EXPECT_EQ(inner.Window().parentWidget(), &m_dialog);
        SetControlId(&inner.Item(IDC_NAME), IDC_NAME + 1);
        EXPECT_EQ(m_dialog.GetDlgItem(IDC_NAME + 1), nullptr);
    });
    m_dialog.DoModal();
}

TEST(DialogItems, FollowControlsThatComeGoOrTakeOtherNumbers)
{
    struct CPage : QWidget, TDialogItems
    {
        explicit CPage(QWidget* parent) : QWidget(parent), TDialogItems(static_cast<QWidget&>(*this)) {}
    };
    QWidget host;
    auto* group = new QGroupBox(&host);
    QLineEdit* const first = Numbered(group, 1000);
    const TDialogItems items(host);
    EXPECT_EQ(items.GetDlgItem(1000), first);
    EXPECT_EQ(items.GetDlgItem(1001), nullptr);

    QLineEdit* const later = Numbered(group, 1001);
    EXPECT_EQ(items.GetDlgItem(1001), later);
    SetControlId(first, 1002);
    EXPECT_EQ(items.GetDlgItem(1000), nullptr);
    EXPECT_EQ(items.GetDlgItem(1002), first);
    QLineEdit* const twin = Numbered(&host, 1002);
    EXPECT_EQ(items.GetDlgItem(1002), first);
    delete first;
    EXPECT_EQ(items.GetDlgItem(1002), twin);
    EXPECT_EQ(TDialogItems(host).FindItem<QLineEdit>(1001), later);
    delete group;
    EXPECT_EQ(items.GetDlgItem(1001), nullptr);

    auto* page = new CPage(&host);
    QLineEdit* const inner = Numbered(page, 1003);
    EXPECT_EQ(items.GetDlgItem(1003), nullptr);
    EXPECT_EQ(page->GetDlgItem(1003), inner);
    inner->setParent(&host);
    EXPECT_EQ(items.GetDlgItem(1003), inner);
    EXPECT_EQ(page->GetDlgItem(1003), nullptr);
    twin->setWindowFlag(Qt::Window);
    EXPECT_EQ(items.GetDlgItem(1002), nullptr);

    // Raising a control puts it after its siblings, so that a twin below it is found first.
    QLineEdit* const front = Numbered(&host, 1004);
    QLineEdit* const back = Numbered(&host, 1004);
    EXPECT_EQ(items.GetDlgItem(1004), front);
    front->raise();
    EXPECT_EQ(items.GetDlgItem(1004), back);
    back->raise();
    EXPECT_EQ(items.GetDlgItem(1004), front);
}

// On screen, Qt sends no parent change when a widget becomes a window or stops being one.
TEST(DialogItems, FollowWidgetsOnScreenThatBecomeWindowsOrStopBeingOnes)
{
    QWidget host;
    auto* group = new QGroupBox(&host);
    QLineEdit* const grouped = Numbered(group, 1000);
    QLineEdit* const twin = Numbered(&host, 1000);
    QLineEdit* const alone = Numbered(&host, 1001);
    QLineEdit* const tool = Numbered(&host, 1002);
    tool->setWindowFlag(Qt::Window);
    host.show();
    tool->show();
    ASSERT_TRUE(host.testAttribute(Qt::WA_WState_Created) && tool->testAttribute(Qt::WA_WState_Created));
    const TDialogItems items(host);
    const auto found = [&](int id) {
        const QWidget* const control = items.GetDlgItem(id);
        EXPECT_EQ(control, TDialogItems(host).GetDlgItem(id)) << id;
        return control;
    };
    EXPECT_EQ(found(1000), grouped);
    EXPECT_EQ(found(1002), nullptr);

    group->setWindowFlag(Qt::Window);
    EXPECT_EQ(found(1000), twin);
    alone->setWindowFlag(Qt::Window);
    EXPECT_EQ(found(1001), nullptr);
    tool->setWindowFlag(Qt::Window, false);
    EXPECT_EQ(found(1002), tool);
    group->setWindowFlag(Qt::Window, false);
    EXPECT_EQ(found(1000), grouped);
    alone->setWindowFlag(Qt::Window, false);
    EXPECT_EQ(found(1001), alone);
}

TEST_F(Dialog, AHandlersExceptionIsReportedAndHelpIsPassedOn)
{
    int helpCalls = 0;
    SetHelpHandler([&](QWidget&, unsigned) { ++helpCalls; });
    m_dialog.OnClick(IDC_SET_LIMIT, [] { Corvu::ThrowMessage("broken"); });
    int bits = 0;
    m_dialog.AddDU<TMskDataUnit>("", IDC_BITS, bits, 0, 0, 3, IDS_NO_BIT);
    RunModal(m_dialog, [](TDialogDriver& d) {
        d.Click(IDC_SET_LIMIT);
        d.Click(ID_HELP);
        d.Press(Qt::Key_F1);
        d.Click(IDOK);
        EXPECT_TRUE(d.IsOpen());
    });
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Broken", "Choose one"));
    EXPECT_EQ(helpCalls, 2);
}

TEST_F(Dialog, FallThroughLeavesTheKeysToTheControl)
{
    m_dialog.SetFallThrough(true);
    RunModal(m_dialog, [](TDialogDriver& d) {
        d.Type(IDC_NAME, "x");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab})
            d.Press(key);
        d.Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), IDC_NAME);

        d.Window<CDlg>().SetFallThrough(false);
        d.Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(d.FocusId(), IDC_SHARE);
    });
}

TEST_F(Dialog, KnowsItsHotKeys)
{
    const auto hot = [this](int key, Qt::KeyboardModifiers modifiers, int target) {
        return m_dialog.IsMsgHot(QKeyEvent(QEvent::KeyPress, key, modifiers), m_dialog.GetDlgItem(target));
    };
    m_dialog.SetDlgItemText(IDC_NAME, "&q");
    EXPECT_TRUE(hot(Qt::Key_Tab, {}, IDOK));
    EXPECT_TRUE(hot(Qt::Key_X, {}, IDC_NAME));
    EXPECT_FALSE(hot(Qt::Key_X, {}, IDOK));
    EXPECT_TRUE(hot(Qt::Key_L, Qt::AltModifier, IDOK));
    EXPECT_FALSE(hot(Qt::Key_Q, Qt::AltModifier, IDC_NAME));
}

TEST_F(Dialog, ToolTipsComeFromUnitsSetButtonsAndTheApplicationsTexts)
{
    int limit = 0;
    m_dialog.AddDU<TIntDataUnit>("", IDC_LIMIT, limit, 1, 0, 0, 9, IDS_LIMIT_TIP);
    m_dialog.AddSetButton(IDC_SET_LIMIT, IDC_LIMIT, 1);
    m_dialog.Item(IDOK).setToolTip("Own");
    RunModal(m_dialog, [this](TDialogDriver& d) {
        EXPECT_EQ(d.ToolTip(IDC_SHARE), "Share of the work");
        EXPECT_EQ(d.ToolTip(IDC_SHARE_SPIN), "Share of the work");
        EXPECT_EQ(d.ToolTip(IDC_LIMIT), "Upper limit\nin hours");
        EXPECT_EQ(d.ToolTip(IDC_SET_LIMIT), "Set upper limit\nin hours");
        m_dialog.AddSetButton(IDC_SET_LIMIT, IDC_NAME, 1);
        EXPECT_EQ(d.ToolTip(IDC_SET_LIMIT), "Own text");

        m_dialog.EnableToolTips(false);
        EXPECT_EQ(d.ToolTip(IDC_SHARE), "");
        EXPECT_EQ(d.ToolTip(IDOK), "Own");
    });
}

TEST_F(Dialog, APopupGoesWhenItLosesTheFocusOrItsOwnerCloses)
{
    struct CPopup : CDlgSelfDestruct
    {
        void CreateSelf() override { ShowAndActivate(*this); }
    };
    const QPointer<CPopup> first = new CPopup;
    const QPointer<CPopup> second = new CPopup;
    RunModal(m_dialog, [&](TDialogDriver&) {
        m_dialog.ShowDlgSD(std::unique_ptr<CPopup>(first));
        EXPECT_TRUE(first->isVisible());
        m_dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); }));
        m_dialog.ShowDlgSD(std::unique_ptr<CPopup>(second));
        EXPECT_TRUE(first.isNull());
    });
    EXPECT_TRUE(second.isNull());
}

class CResizable : public CDlgTT
{
public:
    explicit CResizable(QSize& size) : CDlgTT(TDialogForm(Build)), m_size(size) {}

protected:
    static void Build(QWidget& host)
    {
        auto* layout = new QVBoxLayout(&host);
        for (const int id : {int(IDC_NAME), int(IDOK), int(IDCANCEL)}) {
            auto* control = id == IDC_NAME ? new QWidget : new QPushButton;
            SetControlId(control, id);
            layout->addWidget(control, id == IDC_NAME);
        }
        host.resize(300, 200);
    }

    void OnInitDialog() override { StartAutoResize(&m_size); }

    TResize GetResizeMask(int id) override
    {
        return id == IDC_NAME ? TResize(rsStretch, rsStretch)
               : id == IDOK   ? TResize(0.5, 1, 0.5, 1)
                              : TResize();
    }

private:
    QSize& m_size;
};

TEST(ResizableDialog, ControlsFollowTheirMasksFromWhereTheLayoutPutThem)
{
    QSize size(0, 0);
    CResizable dialog(size);
    RunModal(dialog, [&](TDialogDriver& d) {
        const QRect edit = d.Item(IDC_NAME).geometry();
        const QRect ok = d.Item(IDOK).geometry();
        const QRect cancel = d.Item(IDCANCEL).geometry();
        EXPECT_GT(edit.width(), 250);
        EXPECT_GT(ok.top(), edit.bottom());

        dialog.resize(400, 260);
        EXPECT_EQ(d.Item(IDC_NAME).geometry(), edit.adjusted(0, 0, 100, 60));
        EXPECT_EQ(d.Item(IDOK).geometry(), ok.translated(50, 60));
        EXPECT_EQ(d.Item(IDCANCEL).geometry(), cancel);
        EXPECT_EQ(size, QSize(400, 260));

        dialog.resize(100, 100);
        EXPECT_EQ(dialog.size(), QSize(300, 200));
        EXPECT_EQ(d.Item(IDOK).geometry(), ok);
    });
}

TEST(ResizableDialog, ASavedSizeIsKeptBetweenTheMinimumAndTheScreen)
{
    QSize size(100000, 10);
    CResizable dialog(size);
    dialog.Create();
    EXPECT_EQ(dialog.size(), QSize(dialog.screen()->availableGeometry().width(), 200));
}

TEST(WidgetMessageBox, GivesTheButtonPressed)
{
    const std::tuple<unsigned, Qt::Key, int> cases[] = {
        {MB_OK, Qt::Key_Escape, IDOK},
        {MB_OKCANCEL, Qt::Key_Return, IDOK},
        {MB_YESNO, Qt::Key_Return, IDYES},
        {MB_YESNO, Qt::Key_Escape, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
        {MB_YESNOCANCEL | MB_ICONERROR, Qt::Key_Escape, IDCANCEL},
        {MB_SAVEDISCARDCANCEL, Qt::Key_Return, IDYES},
        {MB_SAVEDISCARDCANCEL, Qt::Key_Escape, IDCANCEL},
        {MB_SAVEDISCARDCANCEL, Qt::Key_D, IDNO},
        {MB_YESNO, Qt::Key_N, IDNO},
    };
    for (const auto& [type, key, expected] : cases) {
        const TDialogScript script([key = key](TDialogDriver& d) {
            EXPECT_EQ(d.Window<QMessageBox>().textFormat(), Qt::PlainText);
            d.Press(key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.IsOpen(); }));
        });
        EXPECT_EQ(ShowWidgetMessageBox("Job <b>", type, 0), expected) << type;
    }
}

} // namespace
