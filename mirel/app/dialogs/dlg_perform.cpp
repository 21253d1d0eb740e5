#include "mirel/app/dialogs/dlg_perform.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/pictures.h"
#include "ui_performance.h"

CDlgPerform::CDlgPerform(QWidget* parent) : CDlgA(CorvuGui::Form<Ui::PerformanceForm>(), parent)
{
    setWindowIcon(LoadPicture("performance"));
    SetObjectiveLabels();
    Create();
    show();
}

void CDlgPerform::DoDataExchange(CorvuGui::CDataExchange& dx)
{
    const TSchedule* schedule = ActiveSchedule();
    if (dx.IsSaving() || !schedule)
        return;
    CString title = schedule->m_name;
    title.Replace("&", "&&");
    SetDlgItemText(IDC_NAME, title);
    for (int objective = 0; objective < kObjectiveCount; ++objective)
        SetDlgItemText(IDC_FIRST_VALUE + objective, Corvu::IntToStr(schedule->m_values[objective]));
}

void CDlgPerform::OnCancel()
{
    App().ClosePerformanceWindow();
}
