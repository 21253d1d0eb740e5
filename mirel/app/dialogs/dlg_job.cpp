#include "mirel/app/dialogs/dlg_job.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/conversions.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/pictures.h"
#include "mirel/app/signal_beep.h"
#include "platform/text_codec.h"
#include "ui_job_window.h"

#include <QFocusEvent>

using namespace CorvuGui;
using Corvu::IntToStr;

namespace {

struct TEditedValue
{
    int id;
    int TJob::*value;
};

constexpr TEditedValue kEditedValues[] = {
    {IDC_RELEASE, &TJob::m_release}, {IDC_DUE, &TJob::m_due}, {IDC_WEIGHT, &TJob::m_weight}};

void AnnounceJobChange()
{
    App().UpdateData(kJobPool, true);
    App().UpdateData(kSequence, false);
}

} // namespace

CDlgJob::CDlgJob(QWidget* parent) : CDlgA(Form<Ui::JobWindowForm>(), parent)
{
    setWindowIcon(LoadPicture("window_job_pool"));
    for (const TEditedValue& edited : kEditedValues)
        Item(edited.id).installEventFilter(this);

    auto& list = Item<CLstSeq>(IDC_LIST);
    list.SetColumnAnchorId(IDC_FIRST_HEADER);
    OnSelChange(IDC_LIST, [&list] { App().UpdateModelessWindows(list.GetSingleData<TOperation>()); });
    connect(&Item<CBtnStyle>(IDC_STYLE), &CBtnStyle::ColorChanged, this,
            [this] { Corvu::Guarded([this] { TakeColor(); }); });

    Create();
    LimitTextLengths();
    show();
}

TJob* CDlgJob::GetJob() const
{
    // The operation may have been deleted since it was selected, so only its address is looked at.
    const auto owner = std::ranges::find_if(
        Jobs(), [this](const TJob* job) { return job->m_route.FindExact(m_selected) >= 0; });
    return owner != Jobs().end() ? *owner : nullptr;
}

TOperation* CDlgJob::GetSelectedOperation() const
{
    return GetJob() ? m_selected : nullptr;
}

void CDlgJob::ShowJob(TOperation* operation)
{
    if (operation)
        m_selected = operation;
    const TJob* job = GetJob();
    if (!job) {
        Item<CLstSeq>(IDC_LIST).clear();
        return;
    }
    setWindowTitle(ToQString(job->m_name));
    Item<CBtnStyle>(IDC_STYLE).SetObject(*job);
    ShowValues(*job);
    ShowOperations(*job);
}

void CDlgJob::ShowValues(const TJob& job)
{
    for (const TEditedValue& edited : kEditedValues)
        SetDlgItemInt(edited.id, job.*edited.value);
    SetDlgItemText(IDC_STARTED, IntToStr(job.GetStartTime()));
    SetDlgItemText(IDC_COMPLETED, IntToStr(job.GetCompletion()));
    SetDlgItemText(IDC_TARDINESS, IntToStr(job.GetTardiness()));
    SetDlgItemText(IDC_WEIGHTED_TARDINESS, IntToStr(job.GetWeightedTardiness()));
}

void CDlgJob::ShowOperations(const TJob& job)
{
    auto& list = Item<CLstSeq>(IDC_LIST);
    bool listed = list.count() == job.m_route.GetSize();
    for (int item = 0; listed && item < list.count(); ++item)
        listed = list.GetItemPtr<TOperation>(item) == job.m_route[item];
    // A list that is being clicked keeps its items, and with them its scroll position.
    if (!listed) {
        list.clear();
        for (const TOperation* operation : job.m_route)
            list.AddData(operation);
    }
    list.SetSingleSel(job.m_route.FindExact(m_selected));
    list.viewport()->update();
}

void CDlgJob::CommitEdit(int id)
{
    TJob* job = GetJob();
    const auto edited = std::ranges::find(kEditedValues, id, &TEditedValue::id);
    if (!job || edited == std::end(kEditedValues))
        return;

    const int typed = Corvu::StrToInt(GetDlgItemText(id));
    if (typed < 0 || typed > kMaxEntry) {
        SignalBeep(false);
        ShowValues(*job);
    } else if (typed != job->*edited->value) {
        job->*edited->value = typed;
        App().EvaluateSchedules();
        AnnounceJobChange();
    }
}

void CDlgJob::TakeColor()
{
    if (TJob* job = GetJob()) {
        job->m_color = Item<CBtnStyle>(IDC_STYLE).GetObject().m_color;
        AnnounceJobChange();
    }
}

void CDlgJob::OnOK()
{
    const int id = ControlId(focusWidget());
    CommitEdit(id);
    GotoDlgItem(id);
}

void CDlgJob::OnCancel()
{
    App().CloseJobWindow();
}

bool CDlgJob::eventFilter(QObject* watched, QEvent* event)
{
    // The context menu of an edit takes the focus only for a moment.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        Corvu::Guarded([&] {
            const QWidget* next = QApplication::focusWidget();
            if (next && next != watched && next->window() == this)
                CommitEdit(ControlId(watched));
            else if (const TJob* job = GetJob())
                ShowValues(*job);
        });
    }
    return CDlgA::eventFilter(watched, event);
}
