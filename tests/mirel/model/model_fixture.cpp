#include "tests/mirel/model/model_fixture.h"

#include "platform/archive.h"

#include <algorithm>

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CException& exception) {
        return Corvu::GetExceptionMsg(exception).Str();
    }
    return {};
}

void Load(TSerializer serialize, std::string text)
{
    std::ranges::replace(text, '|', '\n');
    CArchive archive(text);
    serialize(archive);
}

std::string Store(TSerializer serialize)
{
    CArchive archive;
    serialize(archive);
    return archive.GetStored().Str();
}

std::string RouteOf(const TJob& job)
{
    CString route;
    for (const TOperation* operation : job.m_route)
        route += operation->m_workcenterName + ';' + PadNumber(operation->m_time, 1) + ';' +
                 operation->m_status + ' ';
    return route.Trim().Str();
}

std::string OrderOf(const TSchedule& schedule)
{
    CString order;
    for (const TSequence* sequence : schedule.m_sequences) {
        order += "/ ";
        for (const TOperation* operation : sequence->m_operations)
            order += operation->m_job->m_name + ' ';
    }
    return order.Mid(1).Trim().Str();
}

std::vector<TTime> ObjectivesOf(const TSchedule& schedule)
{
    return {schedule.m_values.begin() + kMakespan, schedule.m_values.end()};
}

void TModelTest::LoadSmallShop()
{
    Load(SerializeMachineFile, "Ordinary|Workcenter W1|Setup A;B;2 B;A;1|Workcenter W2");
    Load(SerializeJobFile, "Shop Job|Job J1|Due 9|Oper W1;3;A|Oper W2;4;A|"
                           "Job J2|Due 7|Weight 3|Oper W1;2;B|Oper W2;2;A|"
                           "Job J3|Release 1|Due 12|Weight 2|Oper W2;5;A|Oper W1;1;A");
}
