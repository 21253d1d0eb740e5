#include "mirel/model/route.h"

#include "mirel/model/model.h"

void TRoute::FromJob(const TJob& job)
{
    RemoveAll();
    for (const TOperation* operation : job.m_route)
        AddOperationLine(*operation);
}

int TRoute::ApplyToJob(TJob& job) const
{
    job.m_route.DestroyAll();
    for (const TLine& line : m_lines)
        job.AddOperation(line.workcenter, line.time, line.status);
    return GetCount();
}

bool TRoute::IsValid() const
{
    TJob trial("_");
    return ApplyToJob(trial) > 0 && trial.IsRouteValid();
}

void TRoute::SetDefault()
{
    RemoveAll();
    for (const TWorkcenter* workcenter : Workcenters()) {
        AddLine(workcenter->m_name, 1);
        if (GetShopType() == EShopType::Single)
            break;
    }
}

void TRoute::AddLine(const char* workcenterName, int time, char status)
{
    m_lines.push_back({workcenterName, time, status != '\0' ? status : kDefaultStatus});
}

void TRoute::AddOperationLine(const TOperation& operation)
{
    AddLine(operation.m_workcenterName, operation.m_time, operation.m_status);
}

TTime TRoute::GetTotalTime() const
{
    TTime total = 0;
    for (const TLine& line : m_lines)
        total += line.time;
    return total;
}
