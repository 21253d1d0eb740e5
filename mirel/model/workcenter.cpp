#include "mirel/model/workcenter.h"

#include "mirel/model/model.h"
#include "mirel/model/record_keys.h"

#include <algorithm>
#include <array>

TWorkcenter::TWorkcenter() : TID(EKind::Workcenter) {}

TWorkcenter::TWorkcenter(const TID& id, int machineCount, int release, char status)
    : TID(id), TRelStat{release, status}
{
    m_kind = EKind::Workcenter;
    if (!IsFlexibleMode()) {
        CreateDefaultMachine();
        return;
    }
    for (int number = 1; number <= machineCount; ++number)
        m_machines.Add(new TMachine(this, MakeMachineName(m_name, number), release, status));
}

TWorkcenter::~TWorkcenter()
{
    m_machines.DestroyAll();
}

TMachine* TWorkcenter::CreateDefaultMachine()
{
    if (m_machines.IsEmpty())
        m_machines.Add(new TMachine(this));
    m_machines.DestroyAt(1, m_machines.GetSize() - 1);

    TMachine* machine = m_machines[0];
    machine->m_name = IsFlexibleMode() ? MakeMachineName(m_name, 1) : m_name;
    machine->m_release = m_release;
    machine->m_status = m_status;
    return machine;
}

CString TWorkcenter::MakeMachineName(const char* base, int number)
{
    return JoinName(base, "." + PadNumber(number, 2));
}

bool TWorkcenter::IsUsedByJobs() const
{
    return std::ranges::any_of(Jobs(), [this](TJob* job) { return job->FindOperation(m_name) != nullptr; });
}

void TWorkcenter::Rename(const char* newName, bool withOperations)
{
    if (withOperations) {
        for (TJob* job : Jobs()) {
            if (TOperation* operation = job->FindOperation(m_name))
                operation->m_workcenterName = newName;
        }
    }
    m_name = newName;
}

void TWorkcenter::ComputeAverages()
{
    double visits = 0;
    double totalTime = 0;
    std::array<double, kStatusCount> visitsInStatus = {};
    for (TJob* job : Jobs()) {
        if (const TOperation* operation = job->FindOperation(m_name)) {
            ++visits;
            totalTime += operation->m_time;
            ++visitsInStatus.at(StatusIndex(operation->m_status));
        }
    }

    double totalSetup = 0;
    for (int from = 0; from < m_setups.GetDimension(); ++from) {
        for (int to = 0; to < m_setups.GetDimension(); ++to)
            totalSetup += visitsInStatus[from] * visitsInStatus[to] * m_setups.GetAt(from, to);
    }

    m_averageProcessing = visits > 0 ? totalTime / visits : 1;
    m_averageSetup = visits > 0 ? totalSetup / (visits * visits) : 0;
}

void TWorkcenter::Write(CArchive& archive) const
{
    TID::Write(archive);
    if (!GetSimplifiedNames())
        WriteRelStat(archive, kFieldIndent);
    m_setups.Write(archive);
    if (IsFlexibleMode() || GetSimplifiedNames()) {
        for (const TMachine* machine : m_machines)
            machine->Write(archive);
    }
}

void TWorkcenter::Read(const TTokenSet& record)
{
    TID::Read(record);
    if (Workcenters().FindKey(m_name, this))
        ThrowDuplicateID(m_name, EKind::Workcenter);
    ReadRelStat(record, {});
    m_setups.Read(record);
}
