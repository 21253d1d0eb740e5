#pragma once

#include "mirel/app/window_index.h"

#include <QMenuBar>

#include <array>
#include <optional>

class TCommandActions;
class TPlugin;

/// Appends the plug-in's item under its menu path, making the submenus that are missing.
void AppendMenuItem(const TPlugin& plugin, QMenu& menu, QAction* item);

/// The menu bar. The active window's own menus stand after Schedule; the lists of plug-ins, schedules and
/// recent files are made anew whenever their menu opens.
class CMainMenu : public QMenuBar
{
public:
    explicit CMainMenu(TCommandActions& actions);

    /// Shows the menus of a window, or those for when none is visible.
    void SetWindow(std::optional<EWindow> window);
    void EnableScheduleMenu(bool enable);

private:
    QMenu* CreateMenu(const char* title, std::initializer_list<unsigned> commands);
    void CreateCommonMenus();
    void CreateWindowMenus();

    void FillHeuristicMenu();
    void FillLogMenu();
    /// Lists the window's recent files before an item, or at the end for null.
    void FillRecentFiles(QMenu& menu, QAction* before, std::optional<EWindow> window, unsigned firstCommand);
    void FillFileMenu();

    TCommandActions& m_actions;
    std::optional<EWindow> m_window;
    std::array<QList<QAction*>, kWindowCount> m_ownMenus;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_scheduleMenu = nullptr;
    QMenu* m_heuristicMenu = nullptr;
    QMenu* m_logMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
};
