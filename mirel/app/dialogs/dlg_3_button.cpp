#include "mirel/app/dialogs/dlg_3_button.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/res/dialogs_texts.h"
#include "ui_clearing_sequences.h"
#include "ui_renaming_workcenter.h"
#include "ui_schedule_conflict.h"

using namespace CorvuGui;

namespace {

TDialogForm FormOf(CDlg3Button::ETemplate question)
{
    switch (question) {
    case CDlg3Button::kScheduleConflict:
        return Form<Ui::ScheduleConflictForm>();
    case CDlg3Button::kRenamingWorkcenter:
        return Form<Ui::RenamingWorkcenterForm>();
    default:
        return Form<Ui::ClearingSequencesForm>();
    }
}

} // namespace

CDlg3Button::CDlg3Button(ETemplate question, bool saveAllowed)
    : CDlgA(FormOf(question)), m_saveAllowed(saveAllowed)
{
    OnClick(IDNO, [this] { EndDialog(IDNO); });
}

void CDlg3Button::OnInitDialog()
{
    CDlgA::OnInitDialog();
    SetMessageIcon(QStyle::SP_MessageBoxQuestion);
    if (GetDlgItemText(IDC_MESSAGE) == "*")
        SetDlgItemText(IDC_MESSAGE,
                       Corvu::AfxString(IDS_CLEARING_SEQUENCES, m_saveAllowed ? "save" : "discard"));

    const int proposed = m_saveAllowed ? IDOK : IDNO;
    EnableDlgItem(IDOK, m_saveAllowed);
    SetDefID(proposed);
    GotoDlgItem(proposed);
}
