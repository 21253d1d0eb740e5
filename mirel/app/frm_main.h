#pragma once

#include "mirel/app/window_index.h"

#include "platform/cstring.h"

#include <QMainWindow>

#include <array>

class CFrmSmart;
class CMainMenu;
class QMdiArea;
class TCommandActions;
class TView;

/// The main window: menus, tool bar and status bar around the area in which the six windows lie.
class CFrmMain : public QMainWindow
{
public:
    CFrmMain();
    ~CFrmMain() override;

    /// Takes the frame as a hidden child.
    void AddFrame(CFrmSmart& frame);
    /// Shows the frame on top of the others, restoring it if it is minimised.
    void ActivateFrame(CFrmSmart& frame);
    /// Null while no window is visible.
    CFrmSmart* GetActiveFrame() const;
    TView* GetActiveView() const;

    /// The area of the six windows, in their coordinates.
    QRect GetClientArea() const;
    /// Where the window last stood on the screen while neither minimised nor maximised.
    QRect GetNormalRect() const { return m_normalRect; }
    void SetNormalRect(const QRect& rect);

    CMainMenu& GetMenu() const { return *m_menu; }
    /// Brings all menus and tool bars up to date. This happens by itself whenever the program is idle.
    void UpdateCommands();
    /// What the status bar says about a command.
    static CString GetMessageString(unsigned id);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Where the user or a layout last put a window. Scaling from there keeps rounding errors from adding
    /// up while the main window is dragged larger.
    struct TPlacement
    {
        QRect rect;
        QSize area;
        QRect scaled;
    };

    void OnIdle();
    void RescaleFrames();

    TCommandActions* m_actions;
    CMainMenu* m_menu;
    QMdiArea* m_area;
    CFrmSmart* m_activeFrame = nullptr;
    QRect m_normalRect;
    QSize m_previousArea;
    std::array<TPlacement, kWindowCount> m_placements;
};
