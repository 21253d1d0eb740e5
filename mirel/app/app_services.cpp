// What documents, frames, views and dialogs ask of the application while it runs.

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/main_menu.h"
#include "mirel/app/dialogs/dlg_3_button.h"
#include "mirel/app/dialogs/dlg_confirm.h"
#include "mirel/app/dialogs/dlg_job.h"
#include "mirel/app/dialogs/dlg_perform.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/settings_names.h"
#include "mirel/app/view.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/res/app_texts.h"

namespace {

constexpr int kDialogFontSize = 8;

TTime GetSortKey(const TJob& job, EJobOrder order)
{
    switch (order) {
    case EJobOrder::ProcessingTime:
        return job.GetTotalProcessingTime();
    case EJobOrder::DueDate:
        return job.m_due;
    case EJobOrder::Weight:
        return -job.m_weight;
    case EJobOrder::ReleaseDate:
        return job.m_release;
    case EJobOrder::List:
        break;
    }
    return 0;
}

/// Sorts by ascending keys, and equal ones by name.
template <class T, class TGetKey>
void SortByKeyAndName(TIDArray<T>& list, TGetKey getKey)
{
    list.SortByElement([&getKey](const T* first, const T* second) {
        const TTime firstKey = getKey(*first);
        const TTime secondKey = getKey(*second);
        if (firstKey != secondKey)
            return firstKey < secondKey ? -1 : 1;
        return first->m_name.CompareNoCase(second->m_name);
    });
}

template <class TDialog>
void ShowModeless(TDialog*& dialog)
{
    if (!ActiveSchedule())
        return;
    if (!dialog)
        dialog = new TDialog(App().GetMainWnd());
    dialog->raise();
    dialog->activateWindow();
}

template <class TDialog>
void CloseModeless(TDialog*& slot)
{
    if (TDialog* dialog = std::exchange(slot, nullptr)) {
        dialog->hide();
        dialog->deleteLater();
        App().UpdateModelessWindows(nullptr);
    }
}

} // namespace

TSchedule* ActiveSchedule()
{
    return App().GetActiveSchedule();
}

QWidget* CAppMirel::GetMainWnd() const
{
    return m_mainFrame.get();
}

CDocSmart* CAppMirel::GetDocument(EWindow window) const
{
    return GetDocTemplate(window).GetDocument();
}

CFrmSmart* CAppMirel::GetFrame(EWindow window) const
{
    return GetDocTemplate(window).GetFrame();
}

TView* CAppMirel::GetView(EWindow window) const
{
    return GetDocTemplate(window).GetView();
}

void CAppMirel::UpdateData(EWindow window, bool modified) const
{
    GetDocTemplate(window).UpdateData(modified);
}

TCommandTarget& CAppMirel::GetCommandTarget(unsigned id, TView* view)
{
    if (view && view->HandlesCommand(id))
        return *view;
    return *this;
}

bool CAppMirel::EnableScheduleMenu()
{
    const bool enable = HasWorkcenters() && Jobs().GetSize() > 1;
    m_mainFrame->GetMenu().EnableScheduleMenu(enable);
    return enable;
}

void CAppMirel::ActivateNextFrame()
{
    for (const bool minimized : {false, true}) {
        for (int index = kWindowCount - 1; index >= 0; --index) {
            const CFrmSmart& frame = *GetFrame(EWindow(index));
            if (!frame.isHidden() && frame.isMinimized() == minimized)
                return frame.GetTemplate().ActivateFrame();
        }
    }
}

bool CAppMirel::FitGanttChart()
{
    return GetView(kGanttChart)->ZoomToFit();
}

void CAppMirel::RedrawObjectiveChart()
{
    GetView(kObjectiveChart)->SetObjectiveMask(m_objectiveMask);
}

void CAppMirel::ActivateSchedule(TSchedule* schedule, bool modified)
{
    const TSchedule* previous = std::exchange(m_activeSchedule, schedule);
    if (!schedule)
        return;
    schedule->Evaluate(true);
    UpdateData(kSequence, modified);
    if (!previous && !FitGanttChart())
        ApplyDefaultLayout();
}

void CAppMirel::EvaluateSchedules()
{
    for (TSchedule* schedule : Schedules())
        schedule->Evaluate(schedule == m_activeSchedule);
}

bool CAppMirel::ClearSequences(bool ask)
{
    if (Schedules().GetSize() == 0)
        return true;
    CDocSmart& document = *GetDocument(kSequence);
    const int answer =
        ask ? CDlg3Button(CDlg3Button::kClearingSequences, document.IsModified()).DoModal() : IDNO;
    if (answer == IDCANCEL || (answer == IDOK && !document.DoFileSave()))
        return false;
    document.OnNewDocument();
    return true;
}

TJobArray& CAppMirel::GetSortedJobs()
{
    if (m_sortedJobs.GetSize() != Jobs().GetSize() || m_sortedJobsWatch.HasFired()) {
        m_sortedJobsWatch.Reset();
        m_sortedJobs = Jobs();
        if (m_jobOrder != EJobOrder::List)
            SortByKeyAndName(m_sortedJobs, [this](const TJob& job) { return GetSortKey(job, m_jobOrder); });
    }
    return m_sortedJobs;
}

TScheduleArray& CAppMirel::GetSortedSchedules()
{
    if (m_sortedSchedules.GetSize() != Schedules().GetSize() || m_sortedSchedulesWatch.HasFired()) {
        m_sortedSchedulesWatch.Reset();
        m_sortedSchedules = Schedules();
        SortByKeyAndName(m_sortedSchedules, [this](const TSchedule& schedule) {
            return m_scheduleOrder > 0 ? schedule.m_values[m_scheduleOrder - 1] : 0;
        });
    }
    return m_sortedSchedules;
}

int CAppMirel::GetConfirmLevel() const
{
    return GetUserInt(Setting::kView, Setting::kConfirm, kConfirmOrdinary);
}

bool CAppMirel::Confirm(unsigned messageId, int level, const char* text)
{
    if (GetConfirmLevel() < level)
        return true;
    CDlgConfirm dialog(text ? text : Corvu::LoadAppString(messageId), level, messageId);
    const int answer = dialog.DoModal();
    if (dialog.m_stopAsking && level > kConfirmAlways)
        WriteUserInt(Setting::kView, Setting::kConfirm, level - 1);
    return answer == IDYES;
}

bool CAppMirel::ConfirmDelete(unsigned kindWordId)
{
    return Confirm(IDS_CONFIRM_DELETE, kConfirmOrdinary,
                   Corvu::AfxString(IDS_CONFIRM_DELETE, Corvu::LoadAppString(kindWordId)));
}

QFont CAppMirel::CreateUserFont(const CorvuGui::TDrawContext* dc, double factor, bool bold, bool italic) const
{
    return CorvuGui::CreateLogicalFont(dc, m_fontFace, m_fontSize * factor, bold, italic);
}

QFont CAppMirel::CreateDialogFont(const CorvuGui::TDrawContext* dc)
{
    return CorvuGui::CreateLogicalFont(dc, dc && dc->IsPrinting() ? "Arial" : "MS Shell Dlg",
                                       kDialogFontSize);
}

void CAppMirel::ShowJobWindow()
{
    ShowModeless(m_jobWindow);
}

void CAppMirel::OnShopPerformance()
{
    ShowModeless(m_performanceWindow);
}

void CAppMirel::CloseJobWindow()
{
    CloseModeless(m_jobWindow);
}

void CAppMirel::ClosePerformanceWindow()
{
    CloseModeless(m_performanceWindow);
}

void CAppMirel::CloseModelessWindows()
{
    CloseJobWindow();
    ClosePerformanceWindow();
}

void CAppMirel::UpdateModelessWindows(TOperation* operation)
{
    if (m_jobWindow)
        m_jobWindow->ShowJob(operation);
    if (m_performanceWindow)
        m_performanceWindow->UpdateData(false);
    GetDocTemplate(kGanttChart).UpdateAllViews();
}
