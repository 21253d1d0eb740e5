#include "plugins/vq/job.h"

namespace Vq {

void TJob::Clear()
{
    m_operations.clear();
    number = 0;
}

void TJob::Assign(const TJob& other)
{
    if (&other == this)
        return;
    Clear();
    TJobData::operator=(other);
    for (const TOp& operation : other.m_operations)
        AddOperation(operation);
    for (const TOp& operation : other.m_operations) {
        for (const TOp* successor : operation.successors)
            Link(operation.number, successor->number);
    }
}

TOp* TJob::AddOperation(const TOp& operation)
{
    if (FindOperation(operation.number))
        return nullptr;
    TOp& copy = m_operations.emplace_back(operation);
    copy.job = this;
    copy.predecessors.Clear();
    copy.successors.Clear();
    return &copy;
}

bool TJob::Link(int before, int after)
{
    TOp* first = FindOperation(before);
    TOp* second = FindOperation(after);
    if (!first || !second)
        return false;
    first->successors.AppendOnce(second);
    second->predecessors.AppendOnce(first);
    return true;
}

TOp* TJob::FindOperation(int operationNumber)
{
    const auto found = std::ranges::find(m_operations, operationNumber, &TOp::number);
    return found == m_operations.end() ? nullptr : &*found;
}

TOp* TJobList::FindOperation(int number)
{
    for (TJob& job : m_jobs) {
        if (TOp* operation = job.FindOperation(number))
            return operation;
    }
    return nullptr;
}

} // namespace Vq
