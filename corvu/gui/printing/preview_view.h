#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"

#include <QTimer>

class QPrinter;
class QPrintPreviewWidget;

namespace CorvuGui {

class TViewEx;
class TViewPrinting;
struct TPrintInfo;

/// The print preview of a view whose update has begun. A page that is not ready shows a question mark
/// until it is. DoModal returns IDOK when the user wants to print.
class CPreviewViewCv : public CDlgTT
{
public:
    enum TControl { idPrevious = 30724, idNext, idAllPages, idZoomIn, idZoomOut, idPageNumber };

    CPreviewViewCv(TViewPrinting& view, QPrinter& printer, TPrintInfo& info);
    ~CPreviewViewCv() override;

    TViewEx& GetViewEx() const;
    CString GetToolTip(int) override { return {}; }

protected:
    void OnInitDialog() override;

private:
    /// Records all pages, for the widget to show.
    void OnDraw(QPrinter& printer);
    void OnTimer();
    void UpdatePageValid();
    bool ShowsAllPages() const;
    int GetLastPageOnScreen() const;
    void TurnPages(int direction);
    void ShowAllPages(bool allPages);
    void UpdateToolBar();

    TViewPrinting& m_view;
    TPrintInfo& m_info;
    std::unique_ptr<QPrintPreviewWidget> m_pages;
    QTimer m_timer;
    /// So many pages, from the first, were recorded as they really look.
    int m_pagesRecorded = 0;
    /// None of the pages on screen is a question mark.
    bool m_pagesValid = true;
};

} // namespace CorvuGui
