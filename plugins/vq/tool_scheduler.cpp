// The list scheduler of TTool, and the completion of a partial schedule.

#include "plugins/vq/tool.h"

#include "plugins/vq/random_stream.h"

namespace Vq {

namespace {

/// With fewer critical operations than this, the number of swaps follows the number of possible pairs.
constexpr int kFewCritical = 5;

int Draw(const TStack& operations, TRandomStream& random)
{
    return operations.At(random.Uniform(operations.Count()));
}

} // namespace

void TTool::Schedule(TDispatchRule rule)
{
    ScheduleOn(m_subproblem->machines, rule);
}

bool TTool::Complete(TDispatchRule rule, const TSequenceList& prefix)
{
    BeginPlacing(m_subproblem->machines);
    if (!Replay(prefix))
        return false;
    PlaceRest(rule);
    return true;
}

bool TTool::CompleteAndImprove(TDispatchRule rule, const TSequenceList& prefix, int trials,
                               TRandomStream& random)
{
    if (!Complete(rule, prefix))
        return false;
    SwapAtRandom(m_placedByRule, trials, random);
    UpdateWork(false);
    return true;
}

TMachineTable TTool::EmptyMachineTable() const
{
    TMachineTable table;
    table.averageProcessing = m_subproblem->machines.averageProcessing;
    table.averageSetup = m_subproblem->machines.averageSetup;
    return table;
}

void TTool::ScheduleOn(const TMachineTable& machines, TDispatchRule rule)
{
    BeginPlacing(machines);
    PlaceRest(rule);
}

void TTool::BeginPlacing(const TMachineTable& machines)
{
    ResetWork();
    m_release.CopyFrom(m_subproblem->release);
    m_machines = machines;
    m_placedByRule.Clear();
}

void TTool::Place(const TDispatch& decision)
{
    const TMach& machine = *decision.machine;
    const int operation = decision.operation->number;
    const int previous = m_sequences.LastOnMachine(machine.number);
    AddToolArc(previous, operation, machine);
    m_sequences.AppendOperation(machine.number, operation);

    // The machine arc lives in the release graph just long enough to push the operation back.
    m_release.SetArc(previous, operation, m_work.ArcLength(previous, operation));
    m_release.Release(previous);
    m_release.Release(operation);
    if (decision.update)
        m_release.Update();
    m_machines.Occupy(machine, *decision.operation, m_release.Node(operation).Head);
}

/// Goes round the prefix's machines, placing on each whatever is ready, until a round places nothing.
bool TTool::Replay(const TSequenceList& prefix)
{
    const int count = prefix.Count();
    if (count == 0)
        return true;

    TArrayL placed(count);
    int current = 0;
    int lastAdvanced = 0;
    do {
        const TSequence& sequence = prefix.begin()[current];
        const TMach* machine = Workcenter().FindMachine(sequence.Machine());
        while (machine && placed[current] < sequence.Count()) {
            const TNode* node = m_release.Find(sequence.At(placed[current] + 1));
            if (!node || !node->isRoot)
                break;
            Place({node->Item, machine, false});
            ++placed.At(current);
            lastAdvanced = current;
        }
        current = (current + 1) % count;
    } while (current != lastAdvanced);

    return std::ranges::equal(placed, prefix, {}, {}, &TSequence::Count);
}

void TTool::PlaceRest(TDispatchRule rule)
{
    while (!m_release.Roots().empty()) {
        m_candidates.resize(m_release.Roots().size());
        std::ranges::transform(m_release.Roots(), m_candidates.begin(), [this](int root) {
            const TNode& node = m_release.Node(root);
            return TCandidate{node.Item, node.Head, node.DueStart};
        });
        const TDispatch decision = rule(*m_subproblem->problem, m_machines, m_candidates, m_release);
        Place(decision);
        m_placedByRule.Append(decision.operation->number);
    }
    UpdateWork(false);
}

TStack TTool::CriticalAmong(const TStack& operations) const
{
    TStack critical;
    for (const int operation : operations) {
        if (m_work.Node(operation).IsCritical())
            critical.Append(operation);
    }
    return critical;
}

/// Swaps a critical one of the operations with any other, again and again, and keeps each swap that helps.
void TTool::SwapAtRandom(const TStack& operations, int trials, TRandomStream& random)
{
    if (operations.Count() < 2)
        return;
    TStack critical = CriticalAmong(operations);
    const int swaps = critical.Count() < kFewCritical ? 2 * critical.Count() * operations.Count() : trials;

    double best = Evaluate();
    for (int swap = 0; swap < swaps && !critical.IsEmpty(); ++swap) {
        const int first = Draw(critical, random);
        int second = Draw(operations, random);
        while (second == first)
            second = Draw(operations, random);

        SwapOperations(first, second);
        const double value = AllSinksReached() ? Evaluate() : kInfinity;
        if (value < best) {
            best = value;
            UpdateWork(false);
            critical = CriticalAmong(operations);
        } else {
            SwapOperations(first, second);
        }
    }
}

} // namespace Vq
