#include "mirel/app/commands/main_menu.h"
#include "mirel/app/commands/tiling.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/help_window.h"
#include "mirel/app/view.h"
#include "mirel/model/plugin.h"
#include "mirel/views/view_factory.h"
#include "tests/support/app/workbench.h"

#include "corvu/gui/dialogs/help.h"
#include "corvu/gui/drawing/menu_item_info.h"
#include "mirel/res/model_texts.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <fstream>
#include <map>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Windows = TWorkbenchTest;
using Menus = TWorkbenchTest;
using Settings = TWorkbenchTest;

/// A letter for each window: shown, minimised or hidden.
std::string States()
{
    std::string states;
    for (const EWindow window : kAllWindows)
        states += App().GetFrame(window)->isHidden() ? '-' : App().GetFrame(window)->IsShown() ? 'S' : 'm';
    return states;
}

/// Checks that the items have mnemonics, all different, and prompts.
void CheckItems(const QWidget& menu)
{
    QList<QKeySequence> mnemonics;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        SCOPED_TRACE(item->text().toStdString());
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        EXPECT_FALSE(mnemonic.isEmpty() || mnemonics.contains(mnemonic));
        mnemonics << mnemonic;
        if (item->menu())
            CheckItems(*item->menu());
        else
            EXPECT_FALSE(item->statusTip().isEmpty());
    }
}

bool RunSwitch(const char* argument)
{
    return CAppMirel(GetViewFactory(), {argument}).InitInstance();
}

TEST(Tiling, SharesTheAreaOut)
{
    using TPlaces = std::map<EWindow, QRect>;
    const TPlaces cases[] = {
        {{kSequence, {0, 0, 1000, 800}}},
        {{kMachinePark, {0, 0, 400, 800}}, {kJobPool, {400, 0, 600, 800}}},
        {{kLogBook, {0, 0, 1000, 280}}, {kGanttChart, {0, 280, 1000, 520}}},
        {{kGanttChart, {0, 0, 1000, 280}}, {kSequence, {0, 280, 400, 520}}, {kJobPool, {400, 280, 600, 520}}},
        {{kGanttChart, {0, 0, 1000, 200}},
         {kObjectiveChart, {750, 200, 250, 600}},
         {kMachinePark, {0, 200, 300, 270}},
         {kSequence, {0, 470, 300, 330}},
         {kLogBook, {300, 200, 450, 270}},
         {kJobPool, {300, 470, 450, 330}}}};
    for (const TPlaces& places : cases) {
        std::set<EWindow> windows;
        for (const auto& [window, place] : places)
            windows.insert(window);
        EXPECT_EQ(TileWindows(windows, {0, 0, 1000, 800}), places) << windows.size() << " windows";
    }
}

TEST_F(Windows, LayoutsShowTheirWindowsAndMinimiseTheOthers)
{
    EXPECT_EQ(States(), "------");
    OpenShopS();
    EXPECT_EQ(States(), "SS----");
    App().GetFrame(kJobPool)->showMaximized();
    Command(ID_RULE_LAST);
    EXPECT_EQ(States(), "mSSS--");
    EXPECT_EQ(App().GetFrame(kGanttChart)->width(), App().GetMainFrame()->GetClientArea().width());

    Command(ID_LAYOUT_SCHEDULE_ANALYSIS);
    EXPECT_EQ(States(), "mmmmSS");
    for (const EWindow first : kAllWindows) {
        for (const EWindow second : kAllWindows) {
            const QRect overlap = App().GetFrame(first)->geometry() & App().GetFrame(second)->geometry();
            EXPECT_EQ(overlap.isEmpty(), first != second) << first << " and " << second;
        }
    }
}

TEST_F(Windows, CascadeStepsTheWindowsDownAboveTheIcons)
{
    OpenShopS();
    Command(ID_RULE_LAST);
    Command(ID_WINDOW_CASCADE);
    ASSERT_EQ(States(), "mSSS--");

    const QRect icon = App().GetFrame(kMachinePark)->geometry();
    const QRect area = App().GetMainFrame()->GetClientArea();
    EXPECT_EQ(icon.topLeft(), QPoint(0, area.height() - icon.height()));
    const QRect first = App().GetFrame(kJobPool)->geometry();
    const QRect last = App().GetFrame(kGanttChart)->geometry();
    const QPoint step = App().GetFrame(kSequence)->pos() - first.topLeft();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(first.topLeft(), QPoint(0, 0));
    EXPECT_EQ(last, first.translated(2 * step));
    EXPECT_EQ(last.bottomRight(), QPoint(area.right(), icon.top() - 1));
}

TEST_F(Windows, ClosingHidesAWindowAndBringsUpTheNext)
{
    OpenShopS();
    App().GetFrame(kMachinePark)->showMinimized();
    App().GetFrame(kJobPool)->showMaximized();
    EXPECT_EQ(App().GetMainWnd()->windowTitle(), "ORVIK - flexible job-shop scheduling system");
    EXPECT_FALSE(FindAction(ID_TOOLS_CONVERT_FILES));

    App().GetFrame(kJobPool)->close();
    EXPECT_EQ(States(), "S-----");
    EXPECT_TRUE(FindAction(ID_WINDOW_MACHINE_PARK)->isChecked());
    App().GetFrame(kMachinePark)->close();
    EXPECT_TRUE(IsEnabled(ID_TOOLS_CONVERT_FILES) && IsEnabled(ID_TOOLS_GENERIC_NAMES));
    EXPECT_FALSE(IsEnabled(ID_FILE_OPEN));
    Command(ID_WINDOW_JOB_POOL);
    EXPECT_EQ(States(), "-S----");
}

TEST_F(Windows, TheyFollowTheMainWindowsSizeWithoutDrifting)
{
    OpenShopS();
    CFrmMain& main = *App().GetMainFrame();
    const QRect before = App().GetFrame(kJobPool)->geometry();
    const int width = main.width();
    for (int added = 1; added <= width; added += added < width - 40 ? 37 : 1)
        main.resize(width + added, main.height());
    EXPECT_EQ(App().GetFrame(kJobPool)->geometry(),
              QRect(2 * before.left(), 0, 2 * before.width(), before.height()));
}

TEST_F(Windows, AToolBarServesItsOwnWindowWhileAnotherIsActive)
{
    App().OpenDocumentFile(WriteShopS());
    Command(ID_LAYOUT_DATA_INPUT);
    const auto canSave = [](EWindow window) {
        return CorvuGui::FindCommand(App().GetFrame(window)->GetToolBar(), ID_FILE_SAVE)->isEnabled();
    };
    EXPECT_TRUE(IsEnabled(ID_FILE_SAVE) && canSave(kJobPool));
    EXPECT_FALSE(canSave(kMachinePark));
}

TEST_F(Windows, HelpOpensAtTheSectionOnAMessageOrAWindow)
{
    CorvuGui::ShowHelp(*App().GetMainWnd(), IDS_INVALID_ID);
    const auto* headings = App().GetMainWnd()->findChild<QListWidget*>();
    ASSERT_TRUE(headings && headings->currentItem());
    EXPECT_EQ(headings->currentItem()->text().trimmed(), "Names and IDs");

    Command(kObjectiveChart, ID_HELP_WINDOW);
    EXPECT_EQ(headings->currentItem()->text(), "Comparing schedules");

    const std::pair<const char*, const char*> dialogs[] = {
        {"New Workcenter (single machine)", "Shops and jobs"},
        {"Setup Times", "Shops and jobs"},
        {"Add Jobs (Job Shop)", "Shops and jobs"},
        {"Machine Park - shop.mch", "The six windows"},
        {"Invalid job", "Building schedules"},
        {"Print Gantt Chart", "Printing"},
    };
    for (const auto& [title, heading] : dialogs)
        EXPECT_EQ(CHelpWindow::FindHeading(title), heading) << title;
}

TEST_F(Windows, WhatsThisShowsHelpOnTheWindowClickedAndEscapeGivesUp)
{
    const auto help = [] { return App().GetMainWnd()->findChild<QListWidget*>(); };
    Command(ID_WINDOW_GANTT_CHART);
    QWidget& ganttBar = App().GetFrame(kGanttChart)->GetToolBar();

    Command(ID_HELP_CONTEXT);
    ASSERT_TRUE(QApplication::overrideCursor());
    QTest::keyClick(&ganttBar, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(help());

    Command(ID_HELP_CONTEXT);
    // Through the window system's window, as a real click comes.
    QWindow* window = ganttBar.window()->windowHandle();
    ASSERT_TRUE(window);
    QTest::mouseClick(window, Qt::LeftButton, {}, ganttBar.mapTo(ganttBar.window(), QPoint(2, 2)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QApplication::overrideCursor());
    ASSERT_TRUE(help() && help()->currentItem());
    EXPECT_EQ(help()->currentItem()->text(), "The six windows");
}

TEST_F(Menus, EveryWindowsMenusAndButtonsAreCompleteAndHandled)
{
    constexpr unsigned kCommands[] = {
#define ORVIK_TEXT(name, number, text) name,
#include "mirel/res/texts/commands.def"
#undef ORVIK_TEXT
    };
    std::set<unsigned> unreached(std::begin(kCommands), std::end(kCommands));
    for (const EWindow window : kAllWindows) {
        Command(ID_WINDOW_MACHINE_PARK + unsigned(window));
        CheckItems(App().GetMainFrame()->GetMenu());
        for (const unsigned id : kCommands) {
            if (!CorvuGui::FindCommand(App().GetMainFrame()->GetMenu(), int(id)))
                continue;
            EXPECT_TRUE(App().GetCommandTarget(id, App().GetView(window)).HandlesCommand(id)) << id;
            unreached.erase(id);
        }
    }
    // The rest stand for lists that are empty here, or are tool buttons only.
    EXPECT_THAT(unreached, ElementsAre(ID_PLUGIN_FIRST, ID_LOG_FIRST, ID_FILE_PRINT_DIRECT, ID_HELP_WINDOW));

    // Each command has a picture of its own; printing at once prints as the Print command does.
    std::map<QByteArray, int> pictures;
    for (const QToolBar* bar : App().GetMainWnd()->findChildren<QToolBar*>()) {
        for (const QAction* button : bar->actions()) {
            if (button->isSeparator())
                continue;
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_FALSE(button->statusTip().isEmpty());
            EXPECT_FALSE(button->toolTip().isEmpty() || button->toolTip() == button->statusTip());
            const int id = button->property("id").toInt() == ID_FILE_PRINT_DIRECT
                               ? int(ID_FILE_PRINT)
                               : button->property("id").toInt();
            const QImage picture = button->icon().pixmap(QSize(16, 16)).toImage();
            const QByteArray bits(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
            EXPECT_EQ(pictures.emplace(bits, id).first->second, id) << "shares its picture";
        }
    }
    EXPECT_GT(pictures.size(), 40u);
}

TEST_F(Menus, TheScheduleMenuNeedsTwoJobs)
{
    OpenShopS();
    EXPECT_TRUE(IsEnabled(ID_MANUAL_ENTRY));
    Jobs().DestroyAt(0, 2);
    App().UpdateData(kJobPool, true);
    EXPECT_FALSE(IsEnabled(ID_MANUAL_ENTRY));
}

TEST_F(Menus, FreshSettingsListTheFiveSolversForTheirEnvironments)
{
    const auto states = [] {
        std::string text;
        for (unsigned id = ID_PLUGIN_FIRST; FindAction(id); ++id)
            text += IsEnabled(id) ? '+' : '-';
        return text;
    };
    OpenShopS();
    EXPECT_EQ(states(), "+++-+");
    CheckItems(dynamic_cast<const QMenu&>(*FindAction(ID_PLUGIN_FIRST)->parent()));
    OpenExample("machine_shop.job");
    EXPECT_EQ(states(), "+----");

    TPlugin::ClearRegistryList();
    Restart();
    OpenShopS();
    EXPECT_EQ(states(), "");
}

TEST_F(Menus, PluginsStandUnderTheirMenuPaths)
{
    std::vector<TPlugin> plugins(5);
    plugins[0].m_menuPath = "R&D\\Old\\";
    plugins[2].m_menuPath = "R&D";
    plugins[2].m_name = "Cut & Try";
    // A command named like a folder is no folder to descend into.
    plugins[3].m_name = "R&D";
    plugins[4].m_menuPath = "R&D";
    plugins[4].m_name = "Ink";
    TPlugin::ReplaceRegistryList(plugins);
    App().WriteMachineString("Algorithms", "001", "damaged");
    OpenShopS();
    FindAction(ID_PLUGIN_FIRST);

    const QAction* item = FindAction(ID_PLUGIN_FIRST + 2);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->statusTip(), "Runs this algorithm");
    const auto& folder = dynamic_cast<const QMenu&>(*item->parent());
    QStringList texts = {folder.title()};
    for (const QAction* entry : folder.actions())
        texts << entry->text();
    EXPECT_EQ(texts.join('|').toStdString(), "&R&&D|&Old|&Cut && Try|&Ink");
}

TEST_F(Settings, StoredValuesOutOfRangeAreClamped)
{
    m_app->ExitInstance();
    App().WriteUserInt("Settings", "X", 50000);
    App().WriteUserInt("Settings", "Y", -7);
    App().WriteUserInt("Settings", "CX", 50000);
    App().WriteUserInt("View", "Job Sort", -3);
    App().WriteUserInt("View", "Sch Sort", 12);
    App().WriteUserInt("View", "Objective", 1 << 20);
    Restart();

    const int screen = App().GetMainWnd()->screen()->size().width();
    EXPECT_EQ(App().GetMainWnd()->pos(), QPoint(screen * 4 / 5, -7));
    EXPECT_EQ(App().GetMainWnd()->width(), screen);
    EXPECT_TRUE(App().IsCommandChecked(ID_JOB_SORT_NONE) && App().IsCommandChecked(ID_SCHEDULE_SORT_LAST));
    OpenExample("bakery.seq");
    Command(ID_LAYOUT_SCHEDULE_ANALYSIS);
    App().GetMainWnd()->grab();
    EXPECT_THAT(m_boxes.Take(), ElementsAre());
    // Without a bit of the seven objectives, the chart shows the makespan.
    const TDialogScript script([](TDialogDriver& objectives) {
        for (int objective = 0; objective < kObjectiveCount; ++objective)
            EXPECT_EQ(objectives.Item<QAbstractButton>(IDC_FIRST_OBJECTIVE + objective).isChecked(),
                      objective == kMakespan);
        objectives.Click(IDCANCEL);
    });
    Command(ID_TOOLS_OBJECTIVES);
}

TEST_F(Settings, RegisterInstallsTheFileTypesAndResetsThePlugins)
{
    TPlugin::ReplaceRegistryList(std::vector<TPlugin>(7));
    m_app.reset();
    EXPECT_FALSE(RunSwitch("/REGISTER"));
    const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
    std::stringstream entry;
    entry << std::ifstream(data / "applications/orvik.desktop").rdbuf();
    EXPECT_THAT(entry.str(), HasSubstr("application/x-mirelalgfiletype;"));

    EXPECT_FALSE(RunSwitch("/Unregister"));
    EXPECT_FALSE(exists(data / "applications/orvik.desktop") || exists(data / "mime/packages/orvik.xml"));

    Restart();
    EXPECT_TRUE(App().GetMainWnd()->isMaximized());
    TPlugin plugin;
    ASSERT_TRUE(plugin.LoadFromRegistry(2));
    EXPECT_EQ(plugin.GetProgramPath(), PluginFolders().program + "RunAVQ");
    EXPECT_EQ(plugin.GetAdditionalFile(3), "A2Orvik");
    EXPECT_FALSE(plugin.LoadFromRegistry(5));
}

TEST_F(Settings, AFailedRegistrationSaysWhomToAsk)
{
    m_app.reset();
    // A file where the folder of the desktop entries should be.
    const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
    std::filesystem::create_directories(data);
    std::ofstream(data / "applications") << "in the way";
    EXPECT_FALSE(RunSwitch("/Register"));
    const auto boxes = m_boxes.Take();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_THAT(boxes[0], HasSubstr("\nPlease contact the developers of Orvik."));
}

TEST_F(Settings, TheSolversAreFoundFromAnotherPluginRoot)
{
    App().WriteMachineString("Vital", "Algorithms", m_folder.PathOf("root").c_str());
    Restart();
    App().RegisterProgram();
    TPlugin plugin;
    ASSERT_TRUE(plugin.LoadFromRegistry(0));
    EXPECT_EQ(plugin.GetProgramPath(), PluginFolders().program + "VQ");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_folder.PathOf("root")).permissions() & perms::others_write,
              perms::none);
    // Nor may other users rewrite the list of plug-ins, wherever the machine's settings went.
    int lists = 0;
    for (const char* folder : {"XDG_CONFIG_DIRS", "XDG_CONFIG_HOME"}) {
        for (const char* name : {"orvik/system.conf", "orvik/machine.conf"}) {
            const std::filesystem::path file = std::filesystem::path(std::getenv(folder)) / name;
            if (!exists(file))
                continue;
            ++lists;
            EXPECT_EQ(std::filesystem::status(file).permissions() & perms::others_write, perms::none) << file;
        }
    }
    EXPECT_GT(lists, 0);
}

} // namespace
