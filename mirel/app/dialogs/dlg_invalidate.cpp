#include "mirel/app/dialogs/dlg_invalidate.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/res/dialogs_texts.h"
#include "ui_invalid_job.h"

CDlgInvalidate::CDlgInvalidate(const char* jobName) : CDlgA(CorvuGui::Form<Ui::InvalidJobForm>())
{
    SetMessageIcon(QStyle::SP_MessageBoxWarning);
    SetDlgItemText(IDC_MESSAGE, Corvu::AfxString(IDS_INVALIDATE_JOB, jobName));
    OnClick(IDC_OK_TO_ALL, [this] { EndDialog(kOkToAll); });
}
