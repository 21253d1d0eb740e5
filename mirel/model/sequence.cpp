#include "mirel/model/sequence.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/string_tokenizer.h"

#include <algorithm>
#include <string>

TSequence::TSequence(TMachine* machine) : m_machine(machine)
{
    Reset();
}

void TSequence::Reset()
{
    m_freeTime = m_machine->m_release;
    m_status = m_machine->m_status;
    m_timedCount = 0;
}

bool TSequence::operator==(const TSequence& other) const
{
    return m_machine == other.m_machine && std::ranges::equal(m_operations, other.m_operations);
}

TOperationArray& TSequence::GetQueue() const
{
    return m_machine->m_workcenter->m_queue;
}

TTime TSequence::EarliestStart() const
{
    return std::max(m_freeTime, m_machine->m_workcenter->m_smallestReady);
}

TTime TSequence::SetupTime(const TOperation& operation) const
{
    return m_machine->m_workcenter->m_setups.GetAt(StatusIndex(m_status), StatusIndex(operation.m_status));
}

TTime TSequence::StartTime(const TOperation& operation) const
{
    return std::max({m_freeTime, operation.m_ready, operation.m_working.hold});
}

TTime TSequence::CompletionTime(const TOperation& operation) const
{
    return StartTime(operation) + SetupTime(operation) + operation.m_time;
}

void TSequence::Place(TOperation& operation)
{
    TTiming& timing = operation.m_working;
    timing.sequence = this;
    timing.position = m_timedCount;
    timing.setup = SetupTime(operation);
    timing.stop = CompletionTime(operation);
    timing.previousStatus = m_status;

    if (m_timedCount == m_operations.GetSize())
        m_operations.Add(&operation);
    ++m_timedCount;
    m_freeTime = timing.stop;
    m_status = operation.m_status;

    if (operation.m_next)
        operation.m_next->m_ready = timing.stop;
}

void TSequence::Write(CArchive& archive, const TSchedule& schedule) const
{
    CString machine = m_machine->m_workcenter->m_name;
    if (IsFlexibleMode())
        machine += ";" + m_machine->m_name;
    WriteRecordLine(archive, kFieldIndent, m_machine->GetKindName(), machine);

    for (const TOperation* operation : m_operations) {
        std::string value = operation->m_job->m_name.GetString();
        if (const TTime hold = schedule.GetDelay(operation); hold > 0)
            value += ';' + std::to_string(hold);
        WriteRecordLine(archive, kInnerIndent, kKeyOperation, value.c_str());
    }
}

void TSequence::ReadOper(const char* value)
{
    CorvuIO::TStringTokenizer fields(value, ';');
    CString jobName = fields.ReadStr();
    if (const TJob* job = GetSimplifiedNames() ? Jobs().FindByTrailingNumber(jobName) : nullptr)
        jobName = job->m_name;

    TOperation* operation = m_machine->FindJobOperation(jobName);
    if (operation->m_working.hold != kHoldNotRead)
        ThrowBadOperation(m_machine->m_name, EKind::Machine);
    m_operations.Add(operation);
    // Text that is no number gives the undefined integer, which is negative. Most operations have no hold,
    // and sparing them the conversion's failure makes a long file load several times faster.
    const CString hold = fields.ReadStr();
    operation->m_working.hold = hold.IsEmpty() ? 0 : std::max(Corvu::StrToInt(hold), 0);
}
