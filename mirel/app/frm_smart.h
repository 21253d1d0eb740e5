#pragma once

#include "platform/cstring.h"

#include <QMdiSubWindow>

class CDocTmpSmart;
class CHeaderPane;
class QToolBar;
class TCommandActions;
class TView;

/// The frame of one of the six windows: a tool bar, and below it the view amid its header strips. Closing
/// only hides it.
class CFrmSmart : public QMdiSubWindow
{
public:
    explicit CFrmSmart(CDocTmpSmart& docTemplate);
    ~CFrmSmart() override;

    CDocTmpSmart& GetTemplate() const { return m_template; }
    TView* GetView() const;
    /// Takes the view's widget as a child.
    void SetView(TView& view);
    QToolBar& GetToolBar() const { return *m_toolBar; }

    /// Such as "Job Pool - bakery.job * (Flow Shop)"; also the title of printouts.
    const CString& GetWindowText() const { return m_windowText; }
    void OnUpdateFrameTitle();

    /// Neither hidden nor minimised.
    bool IsShown() const { return !isHidden() && !isMinimized(); }

    /// The area below the tool bar. The view's rectangles are given in its coordinates.
    QRect GetClientRect() const;
    QRect GetBodyRect() const;
    /// Asks the view anew how much room its strips take.
    void RecalcLayout();
    /// Repaints the top and bottom strips, the left and right ones, or all four.
    void InvalidateHeaders(bool horizontal, bool vertical);
    /// Repaints all that lies around the view.
    void Invalidate();

    /// Brings the tool buttons up to date.
    void UpdateCommands();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CDocTmpSmart& m_template;
    CString m_windowText;
    TCommandActions* m_actions;
    QToolBar* m_toolBar;
    CHeaderPane* m_pane;
};
