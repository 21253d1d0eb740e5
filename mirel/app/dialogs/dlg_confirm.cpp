#include "mirel/app/dialogs/dlg_confirm.h"

#include "corvu/gui/dialogs/data_units.h"
#include "corvu/gui/dialogs/help.h"
#include "mirel/app/dialogs/control_ids.h"
#include "ui_confirm.h"

using namespace CorvuGui;

CDlgConfirm::CDlgConfirm(const char* text, int level, unsigned helpId)
    : CDlgA(Form<Ui::ConfirmForm>()), m_level(level), m_helpId(helpId)
{
    AddDU<TChkDataUnit>("", IDC_STOP_ASKING, m_stopAsking, false, false);
    SetDlgItemText(IDC_MESSAGE, text);
    for (const int answer : {IDYES, IDNO})
        OnClick(answer, [this, answer] { Answer(answer); });
}

void CDlgConfirm::OnInitDialog()
{
    CDlgA::OnInitDialog();
    EnableDlgItem(IDC_STOP_ASKING, m_level > 0);
    SetMessageIcon(m_level == 0   ? QStyle::SP_MessageBoxCritical
                   : m_level == 1 ? QStyle::SP_MessageBoxWarning
                                  : QStyle::SP_MessageBoxInformation);
    SetDefID(IDYES);
    GotoDlgItem(IDYES);
}

void CDlgConfirm::OnHelp()
{
    ShowHelp(*this, m_helpId);
}

void CDlgConfirm::Answer(int result)
{
    UpdateData();
    EndDialog(result);
}
