#include "plugins/vq/graph.h"

#include <algorithm>

namespace Vq {

namespace {

constexpr int kSourceSlot = 0;

} // namespace

TDGraph::TDGraph(TMode mode) : m_mode(mode)
{
    Clear();
}

void TDGraph::Clear()
{
    m_nodes.clear();
    m_slots.clear();
    m_sinkSlots.clear();
    m_roots.clear();
    m_order.clear();
    AddNode(kSource, nullptr, 0, kInfinity, kInfinity);
    m_valid = TValid::All;
}

void TDGraph::CopyForHeads(const TDGraph& other)
{
    CopyFrom(other);
    for (TNode& node : m_nodes) {
        if (node.In.empty())
            continue;
        node.Head = 0;
        node.LatestStart = kInfinity;
        if (!node.IsSink())
            node.DueStart = kInfinity;
    }
    m_valid = TValid::None;
}

void TDGraph::AddNode(int id, const TOp* item, double head, double latestStart, double dueStart)
{
    SetSlot(id, static_cast<int>(m_nodes.size()));
    TNode& node = m_nodes.emplace_back();
    node.Id = id;
    node.Item = item;
    node.Head = head;
    node.LatestStart = latestStart;
    node.DueStart = dueStart;
}

int TDGraph::AddSink(int operation, double length, double due)
{
    if (m_mode == TMode::SinkPerJob)
        AddNode(kFirstSink + SinkCount(), nullptr, 0, due, due);
    else if (SinkCount() == 0)
        AddNode(kFirstSink, nullptr, 0, kInfinity, due);

    const int sink = kFirstSink + SinkCount() - 1;
    AddArc(operation, sink, length);
    return sink;
}

void TDGraph::RemoveNode(int id)
{
    const int slot = SlotOf(id);
    if (slot == kNoSlot)
        return;
    TNode& node = m_nodes[slot];
    for (const TArc& arc : node.Out)
        DropPredecessor(m_nodes[arc.slot], slot);
    node.Out = std::vector<TArc>();
    LeaveRoots(node);
    while (!node.In.empty())
        Disconnect(node.In.front(), slot);

    node.isRemoved = true;
    SetSlot(id, kNoSlot);
    m_valid = TValid::None;
}

void TDGraph::Bypass(int id)
{
    const int slot = SlotOf(id);
    if (slot == kNoSlot)
        return;

    // Bypassing makes the graph dense, so each predecessor's arcs are indexed rather than searched.
    constexpr int kNoArc = -1;
    std::vector<int> arcIndex(m_nodes.size(), kNoArc);
    const TNode& node = m_nodes[slot];
    for (const int predecessor : node.In) {
        std::vector<TArc>& arcs = m_nodes[predecessor].Out;
        for (std::size_t index = 0; index < arcs.size(); ++index)
            arcIndex[arcs[index].slot] = static_cast<int>(index);

        const double lengthIn = arcs[arcIndex[slot]].length;
        for (const TArc& onward : node.Out) {
            const int index = arcIndex[onward.slot];
            Lengthen(predecessor, onward.slot, index == kNoArc ? nullptr : &arcs[index],
                     lengthIn + onward.length);
        }

        for (const TArc& arc : arcs)
            arcIndex[arc.slot] = kNoArc;
    }
    RemoveNode(id);
}

void TDGraph::Compact()
{
    std::vector<int> newSlots;
    int kept = 0;
    for (const TNode& node : m_nodes)
        newSlots.push_back(node.isRemoved ? kNoSlot : kept++);

    std::erase_if(m_nodes, [](const TNode& node) { return node.isRemoved; });
    for (TNode& node : m_nodes) {
        SetSlot(node.Id, newSlots[SlotOf(node.Id)]);
        for (TArc& arc : node.Out)
            arc.slot = newSlots[arc.slot];
        for (int& predecessor : node.In)
            predecessor = newSlots[predecessor];
    }
    m_order.clear();
    m_valid = TValid::None;
}

bool TDGraph::AddArc(int from, int to, double length)
{
    const int tail = SlotOf(from);
    const int head = SlotOf(to);
    if (tail == kNoSlot || head == kNoSlot)
        return false;
    Lengthen(tail, head, FindArc(tail, head), length);
    return true;
}

bool TDGraph::SetArc(int from, int to, double length)
{
    const int tail = SlotOf(from);
    const int head = SlotOf(to);
    if (tail == kNoSlot || head == kNoSlot)
        return false;
    TArc* existing = FindArc(tail, head);
    if (existing)
        existing->length = length;
    Lengthen(tail, head, existing, length);
    LeaveRoots(m_nodes[head]);
    return true;
}

bool TDGraph::RemoveArc(int from, int to)
{
    const int tail = SlotOf(from);
    const int head = SlotOf(to);
    if (tail == kNoSlot || head == kNoSlot)
        return false;
    Disconnect(tail, head);
    m_valid = TValid::None;
    return true;
}

void TDGraph::RevertArc(int from, int to, const TDGraph& original)
{
    const double length = original.ArcLength(from, to);
    if (length == kInfinity)
        RemoveArc(from, to);
    else
        SetArc(from, to, length);
}

double TDGraph::ArcLength(int from, int to) const
{
    const TNode* tail = Find(from);
    if (!tail)
        return kInfinity;
    const auto found = std::ranges::find(tail->Out, SlotOf(to), &TArc::slot);
    return found == tail->Out.end() ? kInfinity : found->length;
}

bool TDGraph::Release(int id)
{
    const int slot = SlotOf(id);
    if (slot == kNoSlot || !m_nodes[slot].isRoot)
        return false;

    TNode& node = m_nodes[slot];
    LeaveRoots(node);
    for (const TArc& arc : node.Out) {
        TNode& successor = m_nodes[arc.slot];
        successor.Head = std::max(successor.Head, node.Head + arc.length);
        DropPredecessor(successor, slot);
    }
    node.Out.clear();
    m_valid = TValid::None;
    return true;
}

TDGraph::TUpdate TDGraph::Update()
{
    if (m_valid == TValid::All)
        return TUpdate::Unchanged;
    if (!UpdateHeads())
        return TUpdate::Cycle;
    ComputeLatestStarts();
    m_valid = TValid::All;
    return TUpdate::Updated;
}

bool TDGraph::UpdateHeads()
{
    if (m_valid == TValid::None && ComputeHeads())
        m_valid = TValid::Heads;
    return m_valid != TValid::None;
}

TArrayF TDGraph::PathsToSinks(int id) const
{
    std::vector<double> distances(m_nodes.size(), -kInfinity);
    distances[SlotOf(id)] = 0;
    for (const int slot : m_order) {
        if (distances[slot] == -kInfinity)
            continue;
        for (const TArc& arc : m_nodes[slot].Out)
            distances[arc.slot] = std::max(distances[arc.slot], distances[slot] + arc.length);
    }

    TArrayF lengths(SinkCount());
    for (int index = 0; index < SinkCount(); ++index)
        lengths.At(index) = std::max(distances[m_sinkSlots[index]], 0.0);
    return lengths;
}

void TDGraph::SetSlot(int id, int slot)
{
    std::vector<int>& table = id < kSource ? m_sinkSlots : m_slots;
    const auto index = static_cast<std::size_t>(id < kSource ? id - kFirstSink : id);
    if (index >= table.size())
        table.resize(index + 1, kNoSlot);
    table[index] = slot;
}

TArc* TDGraph::FindArc(int from, int to)
{
    std::vector<TArc>& arcs = m_nodes[from].Out;
    const auto found = std::ranges::find(arcs, to, &TArc::slot);
    return found == arcs.end() ? nullptr : &*found;
}

void TDGraph::Lengthen(int from, int to, TArc* existing, double length)
{
    TNode& tail = m_nodes[from];
    TNode& head = m_nodes[to];
    if (existing) {
        existing->length = std::max(existing->length, length);
    } else {
        tail.Out.push_back({to, length});
        head.In.push_back(from);
    }

    if (tail.In.empty())
        EnterRoots(tail);
    if (from != kSourceSlot)
        LeaveRoots(head);
    head.Head = std::max(head.Head, tail.Head + length);
    m_valid = TValid::None;
}

void TDGraph::Disconnect(int from, int to)
{
    TNode& tail = m_nodes[from];
    const auto arc = std::ranges::find(tail.Out, to, &TArc::slot);
    if (arc == tail.Out.end())
        return;
    tail.Out.erase(arc);
    DropPredecessor(m_nodes[to], from);
    if (tail.Out.empty())
        LeaveRoots(tail);
}

void TDGraph::DropPredecessor(TNode& node, int predecessor)
{
    *std::ranges::find(node.In, predecessor) = node.In.back();
    node.In.pop_back();
    const bool waitsForOthers = node.In.size() > 1 || (node.In.size() == 1 && node.In.front() != kSourceSlot);
    if (!waitsForOthers && !node.Out.empty())
        EnterRoots(node);
}

void TDGraph::EnterRoots(TNode& node)
{
    if (!std::exchange(node.isRoot, true))
        m_roots.push_back(node.Id);
}

void TDGraph::LeaveRoots(TNode& node)
{
    if (std::exchange(node.isRoot, false))
        m_roots.erase(std::ranges::find(m_roots, node.Id));
}

bool TDGraph::ComputeHeads()
{
    const int count = static_cast<int>(m_nodes.size());
    m_order.resize(count);
    m_waiting.resize(count);

    int ordered = 0;
    for (int slot = 0; slot < count; ++slot) {
        TNode& node = m_nodes[slot];
        m_waiting[slot] = static_cast<int>(node.In.size());
        if (node.In.empty())
            m_order[ordered++] = slot;
        else
            node.Head = -kInfinity;
    }

    for (int next = 0; next < ordered; ++next) {
        const TNode& node = m_nodes[m_order[next]];
        const double head = node.Head;
        for (const auto [slot, length] : node.Out) {
            m_nodes[slot].Head = std::max(m_nodes[slot].Head, head + length);
            if (--m_waiting[slot] == 0)
                m_order[ordered++] = slot;
        }
    }
    return ordered == count;
}

void TDGraph::ComputeLatestStarts()
{
    for (auto slot = m_order.rbegin(); slot != m_order.rend(); ++slot) {
        TNode& node = m_nodes[*slot];
        if (node.IsSink())
            node.LatestStart = node.Head;
        if (node.Out.empty())
            continue;

        double latestStart = kInfinity;
        double dueStart = kInfinity;
        for (const TArc& arc : node.Out) {
            latestStart = std::min(latestStart, Target(arc).LatestStart - arc.length);
            dueStart = std::min(dueStart, Target(arc).DueStart - arc.length);
        }
        node.LatestStart = latestStart;
        node.DueStart = dueStart;
    }
}

} // namespace Vq
