#include "corvu/gui/dialogs/dlg_log.h"

#include "corvu/foundation/text/clipboard.h"
#include "corvu/gui/controls/edit_log.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "ui_log_dialog.h"

namespace CorvuGui {

CDlgLog::CDlgLog() : CDlgLog(Form<Ui::LogForm>()) {}

void CDlgLog::OnInitDialog()
{
    static QSize rememberedSize(0, 0);

    const TWaitCursor wait;
    setWindowTitle(QGuiApplication::applicationDisplayName());
    CDlgTT::OnInitDialog();
    SetDlgItemText(idHeading, m_strHeading);
    CEditLog& log = Item<CEditLog>(idLog);
    log.ClearLog();
    log.AppendLog(m_pszLog);
    StartAutoResize(&rememberedSize);
}

CDlgLog::TResize CDlgLog::GetResizeMask(int id)
{
    switch (id) {
    case IDOK:
        return {0.5, 1, 0.5, 1};
    case idHeading:
        return {rsStretch, rsFixed};
    case idLog:
        return {rsStretch, rsStretch};
    default:
        return {};
    }
}

void CDlgLog::OnBnClickedCopy()
{
    Corvu::WriteClipboardString(m_pszLog);
}

void DisplayLog(const char* title, const char* text)
{
    if (!text || !*text)
        return;
    CDlgLog dialog;
    dialog.m_strHeading = title;
    dialog.m_pszLog = text;
    dialog.DoModal();
}

void DisplayLog(unsigned titleId, const char* text)
{
    DisplayLog(Corvu::AfxString(titleId), text);
}

} // namespace CorvuGui
