#include "mirel/model/operation.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

#include "corvu/foundation/text/string_tokenizer.h"
#include "platform/ascii.h"

#include <algorithm>
#include <string>

TOperation::TOperation(TJob* job, const char* workcenterName, int time, char status)
    : m_job(job), m_workcenterName(workcenterName), m_time(time), m_status(status)
{}

void TOperation::Reset()
{
    *this = TOperation(m_job, m_workcenterName, m_time, m_status);
}

TWorkcenter* TOperation::ResolveWorkcenter()
{
    m_workcenter = Workcenters().FindKey(m_workcenterName);
    return m_workcenter;
}

const TID* TOperation::GetDrawWorkcenter() const
{
    static const TID standIn(EKind::Workcenter);
    const TID* workcenter = Workcenters().FindKey(m_workcenterName);
    return workcenter ? workcenter : &standIn;
}

void TOperation::RemoveFromJob()
{
    m_job->m_route.DestroyExact(this);
}

CString TOperation::GetStatusPair() const
{
    const char pair[] = {m_displayed.previousStatus, m_status, '\0'};
    return pair;
}

void TOperation::Enqueue()
{
    m_workcenter->m_queue.Add(this);
    m_workcenter->m_smallestReady = std::min(m_workcenter->m_smallestReady, m_ready);
}

void TOperation::Dequeue()
{
    m_workcenter->m_queue.RemoveExact(this);
    TTime& smallest = m_workcenter->m_smallestReady;
    if (m_ready != smallest)
        return;
    smallest = kNeverReady;
    for (const TOperation* waiting : m_workcenter->m_queue)
        smallest = std::min(smallest, waiting->m_ready);
}

void TOperation::Write(CArchive& archive) const
{
    std::string value = m_workcenterName.GetString();
    if (GetSimplifiedNames()) {
        const TWorkcenter* workcenter = Workcenters().FindKey(m_workcenterName);
        if (!workcenter)
            return;
        value = workcenter->m_genericName.GetString();
    }
    value += ';' + std::to_string(m_time) + ';' + m_status;
    WriteRecordLine(archive, kFieldIndent, kKeyOperation, value.c_str());
}

void TOperation::Read(const TTokenSet& record)
{
    const CString value = record.GetValue(kKeyOperation);
    CorvuIO::TStringTokenizer fields(value, ';');
    m_workcenterName = fields.ReadStr();
    m_time = fields.ReadInt();
    const char status = *fields.ReadStr().GetString();
    m_status = Ascii::IsAlpha(status) ? Ascii::ToUpper(status) : kDefaultStatus;

    if (m_workcenterName.IsEmpty() || m_time < 0 || m_job->FindOperation(m_workcenterName, this))
        ThrowBadOperation(m_job->m_name, EKind::Job);
}
