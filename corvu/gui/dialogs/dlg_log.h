#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"

namespace CorvuGui {

/// Shows a heading and a log. It opens at the size that the last log dialog had.
class CDlgLog : public CDlgTT
{
public:
    /// The controls that a form must have; the log is a CEditLog.
    enum TControl { idHeading = 20050, idLog = 20051 };

    CDlgLog();
    explicit CDlgLog(TDialogForm form) : CDlgTT(form) {}

    CString m_strHeading;
    /// Not owned.
    const char* m_pszLog = nullptr;

protected:
    void OnInitDialog() override;
    TResize GetResizeMask(int id) override;

    /// For the Copy button of a derived dialog.
    void OnBnClickedCopy();
};

/// Shows the text in a modal CDlgLog, unless it is empty.
void DisplayLog(const char* title, const char* text);
/// The title is the program's text of that number.
void DisplayLog(unsigned titleId, const char* text);

} // namespace CorvuGui
