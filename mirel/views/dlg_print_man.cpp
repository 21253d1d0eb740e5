#include "mirel/views/dlg_print_man.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/res/views_texts.h"
#include "mirel/views/view_smart.h"

#include "corvu/gui/dialogs/int_data_units.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "corvu/gui/printing/dlg_print.h"
#include "corvu/gui/printing/printer_settings.h"

#include "ui_print_what.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr int BitOf(EWindow window)
{
    return 1 << window;
}

constexpr int kEveryWindow = (1 << kWindowCount) - 1;
/// The windows that show the active schedule and no other.
constexpr int kScheduleWindows = BitOf(kJobPool) | BitOf(kSequence) | BitOf(kGanttChart);

bool IsEmpty(EWindow window)
{
    return App().GetDocument(window)->IsEmpty();
}

bool HasSeveralSchedules()
{
    return Schedules().GetSize() > 1;
}

/// Without a printer, a user who turned down the offer of PDF files has refused every job.
bool CanStillPrint()
{
    return GetAppPrinterSettings().destination != TPrinterSettings::TDestination::None;
}

/// A job that fails or is cancelled leaves the others to go on. False when nothing more can print.
bool PrintWindows(int windows)
{
    for (const EWindow window : kAllWindows) {
        if ((windows & BitOf(window)) == 0)
            continue;
        if (!dynamic_cast<CViewSmart&>(*App().GetView(window)).OnFilePrint(true) && !CanStillPrint())
            return false;
    }
    return true;
}

bool PrintForEverySchedule(int windows)
{
    TSchedule* const active = ActiveSchedule();
    // Every activation empties the sorted list.
    const std::vector<TSchedule*> schedules(App().GetSortedSchedules().begin(),
                                            App().GetSortedSchedules().end());
    const bool goOn = std::ranges::all_of(schedules, [windows](TSchedule* schedule) {
        App().ActivateSchedule(schedule, false);
        return PrintWindows(windows);
    });
    App().ActivateSchedule(active, false);
    return goOn;
}

} // namespace

CDlgPrintMan::CDlgPrintMan(QWidget* parent) : CDlgA(Form<Ui::PrintWhatForm>(), parent)
{
    m_section = "Print What";
    AddDU<TMskDataUnit>("Print", idPrintFirst, m_print, kEveryWindow, 0, kWindowCount,
                        IDS_NO_WINDOW_TO_PRINT);
    AddDU<TMskDataUnit>("PrintAll", idAllSchedulesFirst, m_printAll, kScheduleWindows, 0, kWindowCount, 0);
    for (const EWindow window : kAllWindows) {
        OnClick(idPrintFirst + int(window), [this, window] { UpdateWindowControls(window); });
        OnClick(idPageSetupFirst + int(window), [this, window] { OnPageSetup(window); });
        ShowDlgItem(idAllSchedulesFirst + int(window), (kScheduleWindows & BitOf(window)) != 0);
    }
}

void CDlgPrintMan::OnInitDialog()
{
    CDlgA::OnInitDialog();
    for (const EWindow window : kAllWindows) {
        SetDlgItemText(idPrintFirst + int(window), "&" + App().GetDocTemplate(window).GetTitle());
        EnableDlgItem(idPrintFirst + int(window), !IsEmpty(window));
        UpdateWindowControls(window);
    }
}

void CDlgPrintMan::UpdateWindowControls(EWindow window)
{
    const bool chosen = IsDlgItemEC(idPrintFirst + int(window));
    EnableDlgItem(idPageSetupFirst + int(window), chosen);
    EnableDlgItem(idAllSchedulesFirst + int(window), chosen && HasSeveralSchedules());
}

void CDlgPrintMan::OnPageSetup(EWindow window)
{
    const auto dialog = App().GetDocTemplate(window).CreatePrintDialog(true);
    dialog->GetPrintSettings().hidePrintToFile = true;
    dialog->DoModal();
}

void CDlgPrintMan::PrintSelected()
{
    const TWaitCursor wait;
    int chosen = 0;
    for (const EWindow window : kAllWindows)
        chosen |= IsEmpty(window) ? 0 : m_print & BitOf(window);

    const int perSchedule = HasSeveralSchedules() ? chosen & m_printAll & kScheduleWindows : 0;
    if (perSchedule == 0 || PrintForEverySchedule(perSchedule))
        PrintWindows(chosen & ~perSchedule);
}
