#include "mirel/app/commands/main_menu.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_actions.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/recent_file_list.h"
#include "mirel/model/plugin.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/menu_item_info.h"
#include "platform/exception.h"
#include "platform/text_codec.h"

#include <QActionGroup>

namespace {

void OnOpening(QMenu* menu, std::function<void()> action)
{
    QObject::connect(menu, &QMenu::aboutToShow, [action = std::move(action)] { Corvu::Guarded(action); });
}

void DeleteItems(QMenu& menu, unsigned first, unsigned last)
{
    for (QAction* item : menu.actions()) {
        if (IsAmong(CorvuGui::GetCommandId(*item), first, last))
            delete item;
    }
}

/// Gives an item whose text is data the first letter or digit that no other item of the menu has taken as
/// its mnemonic, so that the keyboard reaches it as it reaches the fixed items. The text reads as before.
QString WithMnemonic(const QString& escapedText, const QMenu& menu)
{
    QList<QKeySequence> taken;
    for (const QAction* item : menu.actions())
        taken << QKeySequence::mnemonic(item->text());
    for (qsizetype index = 0; index < escapedText.size(); ++index) {
        if (escapedText[index] == '&') {
            ++index;
            continue;
        }
        if (escapedText[index].isLetterOrNumber() &&
            !taken.contains(QKeySequence::mnemonic('&' + escapedText.mid(index, 1))))
            return escapedText.left(index) + '&' + escapedText.mid(index);
    }
    return escapedText;
}

/// The folder's name as the menu path gives it, without the mnemonic that its item has been given.
constexpr char kFolderProperty[] = "folder";

QMenu* FindSubmenu(const QMenu& menu, const QString& folder)
{
    const QList<QAction*> items = menu.actions();
    const auto found = std::find_if(items.rbegin(), items.rend(), [&folder](const QAction* item) {
        return item->menu() && item->property(kFolderProperty) == folder;
    });
    return found == items.rend() ? nullptr : (*found)->menu();
}

/// Shows the menu's items as choices of which one is taken.
void MakeChoices(QMenu& menu)
{
    auto* group = new QActionGroup(&menu);
    for (QAction* item : menu.actions())
        group->addAction(item);
}

} // namespace

void AppendMenuItem(const TPlugin& plugin, QMenu& menu, QAction* item)
{
    QMenu* current = &menu;
    for (const QString& folder : EscapeMnemonics(plugin.m_menuPath).split('\\', Qt::SkipEmptyParts)) {
        QMenu* submenu = FindSubmenu(*current, folder);
        if (!submenu) {
            submenu = current->addMenu(WithMnemonic(folder, *current));
            submenu->menuAction()->setProperty(kFolderProperty, folder);
        }
        current = submenu;
    }
    item->setParent(current);
    item->setText(WithMnemonic(item->text(), *current));
    current->addAction(item);
}

CMainMenu::CMainMenu(TCommandActions& actions) : m_actions(actions)
{
    CreateCommonMenus();
    CreateWindowMenus();
}

QMenu* CMainMenu::CreateMenu(const char* title, std::initializer_list<unsigned> commands)
{
    auto* menu = new QMenu(title, this);
    m_actions.AddTo(*menu, commands);
    OnOpening(menu, [this] { m_actions.Update(); });
    return menu;
}

void CMainMenu::CreateCommonMenus()
{
    QMenu* workspace =
        CreateMenu("&Workspace", {ID_WORKSPACE_NEW, ID_WORKSPACE_SAVE, ID_WORKSPACE_SAVE_AS, kSeparator,
                                  ID_WORKSPACE_SETTINGS, ID_WORKSPACE_PRINT, kSeparator});
    QAction* afterRecent = workspace->addSeparator();
    m_actions.AddTo(*workspace, {ID_APP_EXIT});
    OnOpening(workspace,
              [=, this] { FillRecentFiles(*workspace, afterRecent, kMachinePark, ID_RECENT_WORKSPACE); });

    m_fileMenu =
        CreateMenu("&File", {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_APPEND, ID_FILE_SAVE, ID_FILE_SAVE_AS,
                             kSeparator, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, kSeparator});
    OnOpening(m_fileMenu, [this] { FillFileMenu(); });

    m_scheduleMenu = CreateMenu("&Schedule", {});
    QMenu* rules = m_scheduleMenu->addMenu("&Rule");
    for (unsigned id = ID_RULE_FIRST; id <= ID_RULE_LAST; ++id)
        rules->addAction(m_actions.Get(id));
    m_heuristicMenu = m_scheduleMenu->addMenu("&Heuristic");
    m_logMenu = m_scheduleMenu->addMenu("&Log");
    m_actions.AddTo(*m_scheduleMenu, {kSeparator, ID_MANUAL_ENTRY});
    OnOpening(m_scheduleMenu, [this] {
        FillHeuristicMenu();
        FillLogMenu();
    });

    m_toolsMenu =
        CreateMenu("&Tools", {ID_TOOLS_OBJECTIVES, ID_TOOLS_PERFORMANCE, kSeparator, ID_TOOLS_PLUGIN_MANAGER,
                              ID_TOOLS_OPTIONS, kSeparator, ID_TOOLS_GENERIC_NAMES, ID_TOOLS_CONVERT_FILES});
    QMenu* window =
        CreateMenu("Wi&ndow", {ID_WINDOW_MACHINE_PARK, ID_WINDOW_JOB_POOL, ID_WINDOW_SEQUENCE,
                               ID_WINDOW_GANTT_CHART, ID_WINDOW_OBJECTIVE_CHART, ID_WINDOW_LOG_BOOK});
    m_actions.AddTo(*window, {kSeparator, ID_LAYOUT_DATA_INPUT, ID_LAYOUT_SINGLE_SCHEDULE,
                              ID_LAYOUT_MULTIPLE_SCHEDULES, ID_LAYOUT_SCHEDULE_ANALYSIS});
    m_actions.AddTo(*window, {kSeparator, ID_WINDOW_TILE, ID_WINDOW_CASCADE});
    QMenu* help = CreateMenu("&Help", {ID_HELP_TOPICS, ID_HELP_CONTEXT, kSeparator, ID_APP_ABOUT});

    for (QMenu* menu : {workspace, m_fileMenu, m_scheduleMenu, m_toolsMenu, window, help})
        addMenu(menu);
}

void CMainMenu::CreateWindowMenus()
{
    const auto own = [this](const char* title, std::initializer_list<unsigned> commands) {
        return CreateMenu(title, commands)->menuAction();
    };
    m_ownMenus[kMachinePark] = {
        own("Work&center", {ID_WORKCENTER_ADD, ID_WORKCENTER_EDIT, ID_WORKCENTER_DELETE}),
        own("&Machine", {ID_MACHINE_ADD, ID_MACHINE_EDIT, ID_MACHINE_DELETE})};
    QMenu* jobSort = CreateMenu("So&rt", {ID_JOB_SORT_NONE, ID_JOB_SORT_TIME, ID_JOB_SORT_DUE,
                                          ID_JOB_SORT_WEIGHT, ID_JOB_SORT_RELEASE});
    MakeChoices(*jobSort);
    m_ownMenus[kJobPool] = {own("&Job", {ID_JOB_ADD, ID_JOB_EDIT, ID_JOB_DELETE}),
                            own("&Operation", {ID_OPERATION_ADD, ID_OPERATION_EDIT, ID_OPERATION_DELETE}),
                            jobSort->menuAction()};
    m_ownMenus[kGanttChart] = {
        own("&Zoom",
            {ID_GANTT_LONGER, ID_GANTT_SHORTER, ID_GANTT_WIDER, ID_GANTT_NARROWER, kSeparator, ID_GANTT_FIT}),
        own("&View", {ID_GANTT_GRID_LINES, ID_GANTT_JOB_NAMES, ID_GANTT_LATE_JOBS, ID_GANTT_STATUS_PAIRS})};

    QMenu* sort = CreateMenu("So&rt", {});
    for (unsigned id = ID_SCHEDULE_SORT_NAME; id <= ID_SCHEDULE_SORT_LAST; ++id)
        sort->addAction(m_actions.Get(id));
    MakeChoices(*sort);
    m_ownMenus[kLogBook] = {own("&Log Book", {ID_SCHEDULE_COPY, ID_SCHEDULE_EDIT, ID_SCHEDULE_DELETE}),
                            sort->menuAction()};
    m_ownMenus[kObjectiveChart] = m_ownMenus[kLogBook];
}

void CMainMenu::SetWindow(std::optional<EWindow> window)
{
    if (window == m_window)
        return;
    // Hidden menus would keep their mnemonics, so they are taken out.
    if (m_window) {
        for (QAction* menu : m_ownMenus[*m_window])
            removeAction(menu);
    }
    m_window = window;
    if (window)
        insertActions(m_toolsMenu->menuAction(), m_ownMenus[*window]);
    for (const unsigned id : {ID_TOOLS_GENERIC_NAMES, ID_TOOLS_CONVERT_FILES})
        m_actions.Get(id)->setVisible(!window);
}

void CMainMenu::EnableScheduleMenu(bool enable)
{
    m_scheduleMenu->menuAction()->setEnabled(enable);
}

void CMainMenu::FillHeuristicMenu()
{
    qDeleteAll(m_heuristicMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    m_heuristicMenu->clear();
    for (unsigned id = ID_PLUGIN_FIRST; id <= ID_PLUGIN_LAST; ++id) {
        TPlugin plugin;
        try {
            if (!plugin.LoadFromRegistry(int(id - ID_PLUGIN_FIRST)))
                break;
        } catch (const CException&) {
            continue; // A damaged record must not hide those after it.
        }
        AppendMenuItem(plugin, *m_heuristicMenu,
                       m_actions.CreateItem(id, EscapeMnemonics(plugin.m_name), *this));
    }
    m_heuristicMenu->setEnabled(!m_heuristicMenu->isEmpty());
}

void CMainMenu::FillLogMenu()
{
    m_logMenu->clear();
    // Beside the schedules the window goes by its name, not by its number in the Window menu.
    QAction* logBook = m_actions.CreateItem(ID_WINDOW_LOG_BOOK, "&Log Book", *m_logMenu);
    m_logMenu->addAction(logBook);
    m_logMenu->addSeparator();

    m_logMenu->setEnabled(ActiveSchedule() != nullptr);
    if (!ActiveSchedule())
        return;
    unsigned id = ID_LOG_FIRST;
    for (const TSchedule* schedule : Schedules()) {
        if (id <= ID_LOG_LAST)
            m_logMenu->addAction(m_actions.CreateItem(
                id++, WithMnemonic(EscapeMnemonics(schedule->m_name), *m_logMenu), *m_logMenu));
    }
}

void CMainMenu::FillFileMenu()
{
    const std::optional<EWindow> list =
        m_window ? App().GetDocTemplate(*m_window).GetMruIndex() : std::nullopt;
    FillRecentFiles(*m_fileMenu, nullptr, list,
                    ID_RECENT_FIRST + unsigned(list.value_or(kMachinePark) * CRecentFileList::kMaxSize));
}

void CMainMenu::FillRecentFiles(QMenu& menu, QAction* before, std::optional<EWindow> window,
                                unsigned firstCommand)
{
    DeleteItems(menu, ID_RECENT_FIRST, ID_RECENT_LAST);
    if (!window)
        return;
    const CRecentFileList& files = *App().GetDocTemplate(*window).GetRecentFiles();
    if (files.GetSize() == 0)
        menu.insertAction(before, m_actions.CreateItem(firstCommand, "&Recent", menu));
    for (int index = 0; index < files.GetSize(); ++index) {
        const QString text = QString("&%1 ").arg(index + 1) + EscapeMnemonics(files.GetDisplayName(index));
        menu.insertAction(before, m_actions.CreateItem(firstCommand + index, text, menu));
    }
}
