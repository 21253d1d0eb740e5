#include "mirel/model/job.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

#include <algorithm>
#include <climits>

TJob::TJob(const char* name) : TID(EKind::Job, name) {}

TJob::~TJob()
{
    m_route.DestroyAll();
}

TOperation* TJob::AddOperation(const char* workcenterName, int time, char status)
{
    if (FindOperation(workcenterName))
        return nullptr;
    return m_route[m_route.Add(new TOperation(this, workcenterName, time, status))];
}

TOperation* TJob::FindOperation(const char* workcenterName, const TOperation* except)
{
    return m_route.FindKey(workcenterName, except);
}

bool TJob::IsBadOperation(int index)
{
    const TWorkcenter* workcenter = m_route[index]->ResolveWorkcenter();
    return !workcenter ||
           std::any_of(m_route.begin() + index + 1, m_route.end(), [&](const TOperation* later) {
               return EqualNoCase(later->m_workcenterName, workcenter->m_name);
           });
}

bool TJob::IsRouteValid()
{
    for (int i = m_route.GetSize() - 1; i >= 0; --i) {
        if (IsBadOperation(i))
            return false;
    }
    return true;
}

bool TJob::ExtractBadOperations(TOperationArray& target)
{
    for (int i = m_route.GetSize() - 1; i >= 0; --i) {
        if (IsBadOperation(i)) {
            target.Add(m_route[i]);
            m_route.RemoveAt(i);
        }
    }
    return true;
}

TTime TJob::GetTotalProcessingTime() const
{
    TTime total = 0;
    for (const TOperation* operation : m_route)
        total += operation->m_time;
    return total;
}

void TJob::FitToShop()
{
    if (GetShopType() == EShopType::Single)
        FitToSingleOperation();
    else if (GetShopType() == EShopType::Flow)
        FitToFlowShop();
}

void TJob::FitToSingleOperation()
{
    const CString& workcenterName = Workcenters()[0]->m_name;
    if (m_route.GetSize() == 1) {
        m_route[0]->m_workcenterName = workcenterName;
        return;
    }

    const TTime total = GetTotalProcessingTime();
    const char status = total > 0 ? m_route[0]->m_status : kDefaultStatus;
    m_route.DestroyAll();
    AddOperation(workcenterName, int(std::clamp<TTime>(total, 1, INT_MAX)), status);
}

void TJob::FitToFlowShop()
{
    // Each operation is moved to the front part in turn, which leaves those on unknown workcenters behind.
    int position = 0;
    for (const TWorkcenter* workcenter : Workcenters()) {
        TOperation* operation = FindOperation(workcenter->m_name);
        if (operation)
            m_route.RemoveExact(operation);
        else
            operation = new TOperation(this, workcenter->m_name, 0);
        m_route.InsertAt(position++, operation);
    }
}

TTime TJob::GetStartTime() const
{
    return m_route[0]->GetStart();
}

TTime TJob::GetCompletion(ETimingRecord record) const
{
    const TOperation* last = m_route[m_route.GetSize() - 1];
    return (record == ETimingRecord::Displayed ? last->m_displayed : last->m_working).stop;
}

TTime TJob::GetTardiness(ETimingRecord record) const
{
    return std::max<TTime>(GetCompletion(record) - m_due, 0);
}

void TJob::Write(CArchive& archive) const
{
    const int objective = GetSimplifiedNames();
    const bool dropWeight = objective != 0 && !IsWeightedObjective(objective);

    TID::Write(archive);
    WriteRecordInt(archive, kFieldIndent, kKeyRelease, m_release);
    WriteRecordInt(archive, kFieldIndent, kKeyDue, m_due);
    WriteRecordInt(archive, kFieldIndent, kKeyWeight, dropWeight ? 1 : m_weight);
}

void TJob::Read(const TTokenSet& record)
{
    TID::Read(record);
    if (Jobs().FindKey(m_name, this))
        ThrowDuplicateID(m_name, EKind::Job);
    m_release = record.ReadRelease();
    m_due = record.ReadInt(kKeyDue, 0, kMaxEntry, 0);
    m_weight = record.ReadInt(kKeyWeight, 0, kMaxEntry, 1);
}
