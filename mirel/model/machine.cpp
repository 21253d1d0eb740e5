#include "mirel/model/machine.h"

#include "mirel/model/model.h"
#include "mirel/model/record_keys.h"

#include "corvu/foundation/text/exc_message.h"
#include "mirel/res/model_texts.h"

TMachine::TMachine(TWorkcenter* workcenter)
    : TMachine(workcenter, "", workcenter->m_release, workcenter->m_status)
{}

TMachine::TMachine(TWorkcenter* workcenter, const char* name, int release, char status)
    : TID(EKind::Machine, name), TRelStat{release, status}, m_workcenter(workcenter)
{}

void TMachine::RemoveFromWorkcenter()
{
    m_workcenter->m_machines.DestroyExact(this);
}

TOperation* TMachine::FindJobOperation(const char* jobName) const
{
    TJob* job = Jobs().FindKey(jobName);
    if (!job)
        ThrowNotExist(jobName, EKind::Job);
    TOperation* operation = job->FindOperation(m_workcenter->m_name);
    if (!operation)
        Corvu::ThrowMessage(IDS_JOB_SKIPS_WORKCENTER, job->m_name, m_workcenter->m_name);
    return operation;
}

void TMachine::Write(CArchive& archive) const
{
    TID::Write(archive);
    WriteRelStat(archive, kInnerIndent);
}

void TMachine::Read(const TTokenSet& record)
{
    TID::Read(record);
    if (m_workcenter->m_machines.FindKey(m_name, this))
        ThrowDuplicateID(m_name, EKind::Machine);
    ReadRelStat(record, *m_workcenter);
}
