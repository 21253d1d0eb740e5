#include "tests/mirel/app/dialogs/dialog_fixture.h"

#include "corvu/gui/controls/btn_img.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_3_button.h"
#include "mirel/app/dialogs/dlg_about.h"
#include "mirel/app/dialogs/dlg_add_job.h"
#include "mirel/app/dialogs/dlg_add_mch.h"
#include "mirel/app/dialogs/dlg_add_oper.h"
#include "mirel/app/dialogs/dlg_add_wkc.h"
#include "mirel/app/dialogs/dlg_confirm.h"
#include "mirel/app/dialogs/dlg_flow_route.h"
#include "mirel/app/dialogs/dlg_init.h"
#include "mirel/app/dialogs/dlg_invalidate.h"
#include "mirel/app/dialogs/dlg_load_route.h"
#include "mirel/app/dialogs/dlg_load_setup.h"
#include "mirel/app/dialogs/dlg_manual.h"
#include "mirel/app/dialogs/dlg_menu.h"
#include "mirel/app/dialogs/dlg_obj2.h"
#include "mirel/app/dialogs/dlg_options.h"
#include "mirel/app/dialogs/dlg_parameter.h"
#include "mirel/app/dialogs/dlg_route.h"
#include "mirel/app/dialogs/dlg_setup.h"
#include "mirel/app/dialogs/dlg_style.h"
#include "mirel/app/dialogs/dlg_title.h"
#include "mirel/app/dialogs/dlg_workspace.h"
#include "mirel/app/plugins/dlg_plugin_man.h"
#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/model/model.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>

namespace Testing {
namespace {

constexpr int kButtonPadding = 6;
/// The Print What? dialog's button that sets up the Machine Park's pages.
constexpr int kFirstPageSetup = 680;

constexpr unsigned Rule(ERule rule)
{
    return ID_RULE_FIRST + unsigned(rule);
}

/// The letter that Alt takes to the widget, or 0.
QChar MnemonicOf(const QString& text)
{
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2)) {
        if (text[at + 1] != '&')
            return text[at + 1].toLower();
    }
    return {};
}

QString TextOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return {};
}

QString Describe(const QWidget& widget)
{
    const QString text = TextOf(widget);
    return QString("%1 %2 \"%3\"")
        .arg(widget.metaObject()->className(), widget.objectName(), text.isEmpty() ? widget.toolTip() : text);
}

/// Whether the widget lies in a scrolled area, where it may be partly out of sight.
bool IsScrolled(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

/// Whether the user types into the widget or works it. Of a group of radio buttons, Tab goes to the one
/// that is on, and the arrow keys to the others.
bool IsInput(const QWidget& widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return !edit->isReadOnly();
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return radio->isChecked();
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QTextEdit*>(&widget);
}

/// Every shown text can be read whole, no control covers another, the mnemonics differ and take the
/// keyboard to a control, and Tab reaches every control.
void ExpectTidy(QWidget& window)
{
    const QString title = window.windowTitle();
    SCOPED_TRACE(title.toStdString());
    QMap<QChar, QString> mnemonics;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow() || IsScrolled(*widget, window))
            continue;
        const QString name = Describe(*widget);
        if (const QChar mnemonic = MnemonicOf(TextOf(*widget)); !mnemonic.isNull()) {
            EXPECT_FALSE(mnemonics.contains(mnemonic))
                << "Alt+" << QString(mnemonic).toStdString() << " goes to "
                << mnemonics[mnemonic].toStdString() << " and to " << name.toStdString();
            mnemonics[mnemonic] = name;
            if (const auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_TRUE(label->buddy()) << name.toStdString() << " has a mnemonic but no buddy";
            }
        }
        QSize least = widget->minimumSizeHint();
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A push button's hint is never below a standard width, which a small one may well be. A
            // picture button draws its picture, and its text only gives the mnemonic.
            const bool picture = dynamic_cast<CorvuGui::CBtnImg*>(button);
            const QFontMetrics metrics = button->fontMetrics();
            const QSize icon = button->icon().isNull() ? QSize() : button->iconSize();
            least = QSize(picture ? 0 : metrics.horizontalAdvance(QString(button->text()).remove('&')),
                          picture ? 0 : metrics.height()) +
                    QSize(icon.width(), 0) + QSize(kButtonPadding, kButtonPadding);
        }
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool textual = (label && !label->wordWrap()) || qobject_cast<QAbstractButton*>(widget);
        if (textual && least.isValid()) {
            EXPECT_GE(widget->width(), least.width()) << name.toStdString() << " is cut";
            EXPECT_GE(widget->height(), least.height()) << name.toStdString() << " is cut";
        }
        const QRect inParent = widget->parentWidget()->rect();
        EXPECT_TRUE(inParent.contains(widget->geometry()))
            << name.toStdString() << " reaches out of its parent";
        for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != widget && sibling->isVisibleTo(&window) && !sibling->isWindow() &&
                sibling->geometry().intersects(widget->geometry()) && widget < sibling) {
                ADD_FAILURE() << name.toStdString() << " overlaps " << Describe(*sibling).toStdString();
            }
        }
        if (IsInput(*widget) && widget->isEnabled() && !(widget->focusPolicy() & Qt::TabFocus))
            ADD_FAILURE() << name.toStdString() << " cannot be reached by Tab";
    }
}

const TDialogStep kTidy = [](TDialogDriver& dialog) { ExpectTidy(dialog.Window()); };

class DialogLooks : public TDialogTest
{
protected:
    static void Look(CorvuGui::CDlgTT& dialog) { RunModal(dialog, kTidy); }

    /// Runs the call, which is to bring up one dialog, and takes the step in it.
    static void Expect(TDialogStep step, const std::function<void()>& call)
    {
        const TDialogScript script(std::move(step));
        call();
    }

    /// Looks at a modeless window with the given title.
    static void LookAtWindow(const QString& title)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == title) {
                ExpectTidy(*window);
                return;
            }
        }
        ADD_FAILURE() << "no window " << title.toStdString();
    }

    static void SetEnvironment(int environment)
    {
        SetFlexibleMode(EnvironmentIsFlexible(environment));
        SetShopType(EnvironmentShopType(environment));
    }

    /// Brings up the job dialog, and through it the route or operation dialog, in every environment.
    static void LookAtJobs(int environment)
    {
        SetEnvironment(environment);
        for (const auto& workcenter : {"W1", "W2", "W3"}) {
            TWorkcenter* added = new TWorkcenter(TID(EKind::Workcenter, workcenter), 2, 0, kDefaultStatus);
            Workcenters().Add(added);
        }
        AddJob("J1", {{"W1", 3}, {"W2", 4}});
        AddJob("J2", {{"W2", 2}, {"W1", 2}});
        CDlgAddJob adding;
        RunModal(adding, [](TDialogDriver& job) {
            ExpectTidy(job.Window());
            if (job.IsShown(IDC_EDIT_ROUTE)) {
                const TDialogScript route(kTidy);
                job.Click(IDC_EDIT_ROUTE);
            }
        });
        EditJobs({Jobs()[0]}, kTidy);
        EditJobs({Jobs()[0], Jobs()[1]}, kTidy);
    }
};

TEST_F(DialogLooks, StartAndChoices)
{
    CDlgTitle splash;
    Look(splash);
    CDlgAbout about(true);
    Look(about);
    CDlgMenu menu;
    Look(menu);
    for (int environment = 0; environment < kEnvironmentCount; ++environment) {
        SetEnvironment(environment);
        CDlgInit init;
        Look(init);
    }
    for (const int environment : {2, 5}) {
        SetEnvironment(environment);
        CDlgWorkspace workspace;
        Look(workspace);
    }
    CDlgOptions options("Liberation Sans", 9, 2);
    Look(options);
    CDlgObj2 objectives;
    Look(objectives);
    CDlgParameter parameter;
    Look(parameter);
    CDlgConfirm confirm("You are deleting jobs.  Proceed?", 2);
    Look(confirm);
    for (const auto question : {CDlg3Button::kClearingSequences, CDlg3Button::kScheduleConflict,
                                CDlg3Button::kRenamingWorkcenter}) {
        CDlg3Button threeWays(question);
        Look(threeWays);
    }
    CDlgInvalidate invalid("J1");
    Look(invalid);
}

TEST_F(DialogLooks, MachinesAndSetups)
{
    MakeShop(EShopType::Job, 2);
    Workcenters()[1]->m_setups.SetAtGrow(0, 1, 2);
    CDlgAddWkc adding;
    Look(adding);
    SetFlexibleMode(true);
    CDlgAddWkc addingFlexible;
    Look(addingFlexible);
    SetFlexibleMode(false);
    TWorkcenterArray one;
    one.Add(Workcenters()[0]);
    Expect(kTidy, [&] { App().EditWorkcenters(one); });
    Expect(kTidy, [] { App().EditWorkcenters(Workcenters()); });
    CDlgAddMch machine;
    Look(machine);
    TMachineArray machines;
    machines.Add(Workcenters()[0]->m_machines[0]);
    Expect(kTidy, [&] { App().EditMachines(machines); });
    machines.Add(Workcenters()[1]->m_machines[0]);
    Expect(kTidy, [&] { App().EditMachines(machines); });

    for (const int dimension : {1, 26}) {
        TSetupMatrix matrix;
        CDlgSetup setup(matrix, dimension);
        Look(setup);
    }
    CDlgLoadSetup loadSetup;
    Look(loadSetup);
    CDlgFlowRoute flowRoute(Workcenters());
    Look(flowRoute);
}

TEST_F(DialogLooks, JobsInEveryEnvironment)
{
    for (int environment = 0; environment < kEnvironmentCount; ++environment) {
        Jobs().DestroyAll();
        Workcenters().DestroyAll();
        LookAtJobs(environment);
    }
}

TEST_F(DialogLooks, RoutesAndOperations)
{
    MakeShop(EShopType::Job, 3);
    TJob& job = AddJob("J1", {{"W1", 3}, {"W2", 4}});
    AddJob("J2", {{"W3", 2}});
    TRoute route;
    route.FromJob(job);
    CDlgRoute grid(route);
    Look(grid);
    CDlgLoadRoute loadRoute(route);
    Look(loadRoute);
    CDlgAddOper addOperation(job, 1);
    Look(addOperation);
    CDlgAddOper editOperation(*job.m_route[0]);
    Look(editOperation);
}

TEST_F(DialogLooks, SchedulesAndPlugins)
{
    MakeShop(EShopType::Job, 2);
    AddJob("J1", {{"W1", 3}, {"W2", 4}}, 9);
    AddJob("J2", {{"W2", 2}, {"W1", 2}}, 7);
    TSchedule& schedule = AddSchedule();
    TSchedule entered(schedule);
    CDlgManual manual(entered);
    Look(manual);
    Expect(kTidy, [&] { CDlgStyle::EditSchedule(schedule); });
    Expect(kTidy, [] { CDlgStyle::EditStyle(*Jobs()[0]); });

    App().OnShopPerformance();
    LookAtWindow("Shop Perfomance");
    App().ShowJobWindow();
    App().UpdateModelessWindows(schedule.m_sequences[0]->m_operations[0]);
    LookAtWindow("J1");
    App().CloseModelessWindows();

    CDlgPluginMan manager;
    RunModal(manager, [](TDialogDriver& plugins) {
        ExpectTidy(plugins.Window());
        auto& tree = plugins.Item<QTreeWidget>(IDC_PLUG_TREE);
        tree.setCurrentItem(tree.topLevelItem(0)->child(0));
        ExpectTidy(plugins.Window());
        Expect(kTidy, [&] { plugins.Click(IDC_PLUG_ADVANCED); });
    });
}

TEST_F(DialogLooks, Printing)
{
    OpenShopS();
    Command(Rule(ERule::EDD));
    for (const EWindow window : {kMachinePark, kGanttChart, kLogBook})
        Expect(kTidy, [&] { Command(window, ID_FILE_PRINT); });
    Expect(
        [](TDialogDriver& printWhat) {
            ExpectTidy(printWhat.Window());
            Expect(kTidy, [&] { printWhat.Click(kFirstPageSetup); });
        },
        [] { Command(ID_WORKSPACE_PRINT); });
}

} // namespace
} // namespace Testing
