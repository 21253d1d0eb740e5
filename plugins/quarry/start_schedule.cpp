#include "plugins/quarry/start_schedule.h"

#include "corvu/foundation/containers/heap.h"
#include "platform/exception.h"

#include <deque>
#include <limits>

namespace Quarry {

namespace {

/// The time of a machine that has nothing to wait for.
constexpr TTime kNever = std::numeric_limits<TTime>::max();

template <class T>
using TTimeHeap = Corvu::CHeap<TTime, TTime, T>;

/// An operation that competes for its machine.
struct TCandidate
{
    TOper operation;
    double timePerWeight = 0;

    double GetGLKey() const { return timePerWeight; }
};

/// An operation on its way to its machine.
struct TQueueElement
{
    TCandidate candidate;
    TTime readyTime = 0;

    TTime GetGLKey() const { return readyTime; }
};

struct TMachineInfo
{
    int heapIndex = 0;
    TTime time = 0; ///< when it next decides what to do
    bool busy = false;
    TTimeHeap<TQueueElement> arriving;
    Corvu::CDblHeap<TCandidate> ready;

    TTime GetGLKey() const { return time; }
};

class TMachineHeap : public TTimeHeap<TMachineInfo>
{
public:
    void SetTime(TMachineInfo& machine, TTime time)
    {
        machine.time = time;
        Update(machine.heapIndex);
    }

protected:
    void OnPlace(TMachineInfo* machine, int index) override { machine->heapIndex = index; }
};

class TListScheduler
{
public:
    explicit TListScheduler(const TShop& shop) : m_shop(shop), m_machines(shop.machines.size())
    {
        for (std::size_t index = 0; index < m_machines.size(); ++index) {
            TMachineInfo& machine = m_machines[index];
            machine.time = shop.machines[index].availability;
            machine.busy = machine.time > 0;
            m_agenda.Push(&machine);
        }
    }

    TSequences Run()
    {
        for (int job = 0; job < std::ssize(m_shop.jobs); ++job)
            Dispatch({job, 0}, 0, m_shop.jobs[job].release);

        TSequences sequences(m_machines.size());
        while (!m_agenda.IsEmpty() && m_agenda.GetTop()->time != kNever) {
            TMachineInfo& machine = *m_agenda.GetTop();
            const TTime now = machine.time;
            const TCandidate* const taken = StartNext(machine);
            if (!taken)
                continue;
            const TOper operation = taken->operation;
            sequences[Step(operation).workcenter].push_back(operation);
            if (operation.step + 1 < std::ssize(m_shop.jobs[operation.job].route))
                Dispatch({operation.job, operation.step + 1}, now, machine.time);
        }
        return sequences;
    }

private:
    const TNetWorkingPlanNode& Step(TOper operation) const
    {
        return m_shop.jobs[operation.job].route[operation.step];
    }

    /// Announces an operation to its machine, and wakes that in time if it is idle.
    void Dispatch(TOper operation, TTime now, TTime readyTime)
    {
        const TJob& job = m_shop.jobs[operation.job];
        if (job.route.empty() || Step(operation).workcenter < 0 ||
            Step(operation).workcenter >= std::ssize(m_machines))
            AfxThrowInvalidArgException();

        const double timePerWeight =
            job.weight > 0 ? static_cast<double>(Step(operation).time) / static_cast<double>(job.weight)
                           : std::numeric_limits<double>::max();
        m_dispatched.push_back({{operation, timePerWeight}, readyTime});

        TMachineInfo& machine = m_machines[Step(operation).workcenter];
        if (now < readyTime)
            machine.arriving.Push(&m_dispatched.back());
        else
            machine.ready.Push(&m_dispatched.back().candidate);
        if (const TTime wake = std::max(now, readyTime); !machine.busy && wake < machine.time)
            m_agenda.SetTime(machine, wake);
    }

    /// Moves the machine on to the end of its best ready operation, which it returns, or to the next arrival.
    const TCandidate* StartNext(TMachineInfo& machine)
    {
        while (!machine.arriving.IsEmpty() && machine.arriving.GetTop()->readyTime <= machine.time)
            machine.ready.Push(&machine.arriving.Pop()->candidate);

        const TCandidate* const taken = machine.ready.Pop();
        machine.busy = taken != nullptr;
        if (taken)
            m_agenda.SetTime(machine, machine.time + Step(taken->operation).time);
        else
            m_agenda.SetTime(machine,
                             machine.arriving.IsEmpty() ? kNever : machine.arriving.GetTop()->readyTime);
        return taken;
    }

    const TShop& m_shop;
    std::vector<TMachineInfo> m_machines;
    std::deque<TQueueElement> m_dispatched; ///< owns what the machines' heaps point to
    TMachineHeap m_agenda;
};

} // namespace

TSequences build_start_schedule(const TShop& shop)
{
    return TListScheduler(shop).Run();
}

} // namespace Quarry
