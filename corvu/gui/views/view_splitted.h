#pragma once

#include "corvu/gui/views/view_cv.h"

namespace CorvuGui {

class CWndCvSplitter;

/// A form view with a bar between a left and a right pane. A derived view's OnInit and OnResize call these
/// first; its OnResize then places the panes by m_splitterPos.
class CViewSplitted : public CViewCv
{
public:
    explicit CViewSplitted(TDialogForm form = {}, QWidget* parent = nullptr);

    /// Gives the left pane the width that GetFitWidth asks for.
    void Fit();
    /// Lays the panes out by where the bar stands now.
    void Split();

protected:
    virtual int GetFitWidth() { return 1; }

    void OnInit() override;
    void OnResize() override;

    /// The bar and the line above the panes; both exist from OnInit on.
    CWndCvSplitter* m_splitter = nullptr;
    QWidget* m_topLine = nullptr;
    bool m_splitEnabled = true;
    /// The bar's left edge; 0 lets the next layout choose it.
    int m_splitterPos = 0;
    int m_paneTop = 0;
    int m_splitterWidth = 4;
    int m_minLeftWidth = 0;
    /// What is always left of the right pane; at first the width of a scroll bar.
    int m_rightReserve;

private:
    friend class CWndCvSplitter;
};

} // namespace CorvuGui
