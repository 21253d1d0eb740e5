#include "plugins/vq/beam_search.h"

#include <stdexcept>

namespace Vq {

namespace {

/// The machine that is free first among those that may process the element's first root.
const TMachineState& FirstFreeMachine(const TBeamElemt& element)
{
    const TOp& operation = *element.release.Node(element.release.Roots().front()).Item;
    const TMachineState* first = nullptr;
    for (const TMach* machine : operation.machines) {
        const TMachineState* state = element.machines.Find(*machine);
        if (state && (!first || state->freeTime < first->freeTime))
            first = state;
    }
    return *first;
}

} // namespace

bool TBeam::Admits(double value) const
{
    return value < (m_elements.size() < m_width ? kInfinity : m_elements.back()->value);
}

void TBeam::Insert(std::unique_ptr<TBeamElemt> element)
{
    const auto place = std::ranges::lower_bound(m_elements, element->value, {}, &TBeamElemt::value);
    m_elements.insert(place, std::move(element));
    if (m_elements.size() > m_width)
        m_elements.pop_back();
}

TBeamSearch::TBeamSearch(const TTool& tool, int width, TCompletion complete)
    : m_trial(tool), m_width(width), m_complete(std::move(complete))
{
    m_trial.ResetWork();
}

TSequenceList TBeamSearch::Run()
{
    TBeam beam = FirstLevel();
    while (!beam.Best().release.Roots().empty()) {
        TBeam next(m_width);
        for (const auto& parent : beam)
            Expand(*parent, next);
        if (next.IsEmpty())
            throw std::range_error("No schedule has a finite value.");
        beam = std::move(next);
    }
    return beam.Best().Sequences();
}

TBeam TBeamSearch::FirstLevel() const
{
    auto start = std::make_unique<TBeamElemt>(m_trial);
    start->machines = m_trial.m_subproblem->machines;
    start->release.CopyFrom(m_trial.m_subproblem->release);
    TBeam beam(m_width);
    beam.Insert(std::move(start));
    return beam;
}

/// The roots that could start before any root can be complete on the machine.
TStack TBeamSearch::Branches(const TBeamElemt& parent, const TMachineState& machine) const
{
    // The prefix is not timed for this choice, and none of its machine arcs ends at a root: the heads that
    // count are those of the base graph.
    const TDGraph& base = m_trial.m_subproblem->base;

    double earliestCompletion = kInfinity;
    for (const int root : parent.release.Roots()) {
        const TNode& node = base.Node(root);
        const double completion =
            std::max(node.Head, machine.freeTime) + machine.machine->Duration(*node.Item);
        earliestCompletion = std::min(earliestCompletion, completion);
    }

    TStack before;
    TStack justThen;
    for (const int root : parent.release.Roots()) {
        if (base.Node(root).Head < earliestCompletion)
            before.Append(root);
        else if (base.Node(root).Head == earliestCompletion)
            justThen.Append(root);
    }
    // An operation that takes no time is complete as it starts, so that nothing starts before that.
    return before.IsEmpty() ? justThen : before;
}

void TBeamSearch::Expand(const TBeamElemt& parent, TBeam& next)
{
    const TMachineState& machine = FirstFreeMachine(parent);
    TSequenceList prefix;
    for (const int operation : Branches(parent, machine)) {
        prefix = parent.prefix;
        prefix.AppendOperation(machine.number, operation);
        if (!m_complete(m_trial, prefix))
            continue;
        const double value = m_trial.Evaluate();
        if (!next.Admits(value))
            continue;

        auto child = std::make_unique<TBeamElemt>(m_trial);
        child->value = value;
        child->prefix = prefix;
        child->release.CopyFrom(parent.release);
        child->release.Release(operation);
        const TNode& node = child->Work().Node(operation);
        child->machines = parent.machines;
        child->machines.Occupy(*machine.machine, *node.Item, node.Head);
        next.Insert(std::move(child));
    }
}

void TTool::BeamSearch(int width)
{
    const auto complete = [](TTool& tool, const TSequenceList& prefix) {
        return tool.Complete(ActiveScheduleRule, prefix);
    };
    ResetWork();
    ApplyAll(TBeamSearch(*this, width, complete).Run());
}

void TTool::BeamSearchImproved(int width, int trials, TRandomStream& random)
{
    const auto complete = [&](TTool& tool, const TSequenceList& prefix) {
        return tool.CompleteAndImprove(ActiveScheduleRule, prefix, trials, random);
    };
    ResetWork();
    ApplyAll(TBeamSearch(*this, width, complete).Run());
}

} // namespace Vq
