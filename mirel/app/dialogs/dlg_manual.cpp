#include "mirel/app/dialogs/dlg_manual.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "mirel/res/dialogs_texts.h"
#include "ui_manual_entry.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr char kSeparator = ';';

CString FormatSequence(const TSequence& sequence)
{
    CString text;
    for (const TOperation* operation : sequence.m_operations) {
        if (!text.IsEmpty())
            text += kSeparator;
        text += operation->m_job->m_name;
    }
    return text;
}

/// Throws `CExcMessage` for a job that does not exist or does not visit the machine's workcenter.
TSequence ParseSequence(const CString& text, TMachine* machine)
{
    TSequence sequence(machine);
    for (CorvuIO::TStringTokenizer names(text, kSeparator); !names.IsEof();) {
        if (const CString name = names.ReadStr().Trim(); !name.IsEmpty())
            sequence.m_operations.Add(machine->FindJobOperation(name));
    }
    return sequence;
}

} // namespace

CDlgManual::CDlgManual(TSchedule& schedule) : CDlgA(Form<Ui::ManualEntryForm>()), m_schedule(schedule)
{
    const CString name = schedule.m_name;
    const int time = static_cast<int>(schedule.m_values[kRunningTime]);
    AddDU<TIDDataUnit>("", IDC_SCHEDULE, schedule.m_name, name, EKind::Schedule);
    // A plug-in may have run, or a file may say it ran, longer than can be typed: that time stays.
    AddDU<TIntDataUnit>("", IDC_RUNNING_TIME, m_time, time, 1, 1, std::max(time, kMaxEntry));
    OnSelChange(IDC_MACHINE, [this] { OnMachineChanged(); });
    OnClick(IDC_PREVIOUS, [this] { StepMachine(-1); });
    OnClick(IDC_NEXT, [this] { StepMachine(1); });
}

void CDlgManual::OnInitDialog()
{
    CDlgA::OnInitDialog();
    AppendToTitle(" - " + m_schedule.m_name);
    Item<QLineEdit>(IDC_SEQUENCE).setMaxLength(std::numeric_limits<int>::max());
    Item<CCmbMch>(IDC_MACHINE).setCurrentIndex(0);
    OnMachineChanged();
    GotoDlgItem(IDC_SEQUENCE);
}

bool CDlgManual::StoreSequence()
{
    if (!m_machine)
        return true;
    try {
        *m_schedule.FindSequence(m_machine) = ParseSequence(GetDlgItemText(IDC_SEQUENCE), m_machine);
        return true;
    } catch (const Corvu::CExcMessage& fault) {
        fault.ReportError();
        Item<CCmbMch>(IDC_MACHINE).SelData(m_machine);
        Item(IDC_SEQUENCE).setFocus();
        return false;
    }
}

void CDlgManual::OnMachineChanged()
{
    const auto& machines = Item<CCmbMch>(IDC_MACHINE);
    if (machines.currentIndex() < 0 || !StoreSequence())
        return;
    m_machine = machines.GetData<TMachine>();
    SetDlgItemText(IDC_SEQUENCE, FormatSequence(*m_schedule.FindSequence(m_machine)));

    const bool last = machines.currentIndex() == machines.count() - 1;
    EnableDlgItem(IDC_PREVIOUS, machines.currentIndex() > 0);
    EnableDlgItem(IDC_NEXT, !last);
    SetDefID(last ? int(IDOK) : int(IDC_NEXT));
}

void CDlgManual::StepMachine(int step)
{
    // The focus moves first: a button that loses it gives up being the default.
    Item(IDC_SEQUENCE).setFocus();
    auto& machines = Item<CCmbMch>(IDC_MACHINE);
    machines.setCurrentIndex(machines.currentIndex() + step);
    OnMachineChanged();
}

void CDlgManual::OnOK()
{
    if (!StoreSequence())
        return;
    if (!m_schedule.Evaluate(false)) {
        m_schedule.ReportError();
        Item(IDC_SEQUENCE).setFocus();
        return;
    }
    if (!UpdateData())
        return;
    if (Schedules().FindKey(m_schedule.m_name) &&
        AfxMB2(MB_OKCANCEL, IDS_OVERWRITE_SCHEDULE, m_schedule.m_name) != IDOK) {
        GotoDlgItem(IDC_SCHEDULE);
        return;
    }
    m_schedule.m_values[kRunningTime] = m_time;
    EndDialog(IDOK);
}
