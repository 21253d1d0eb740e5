#pragma once

#include "plugins/vq/arrays.h"
#include "plugins/vq/numbers.h"

#include <vector>

namespace Vq {

struct TOp;

/// Node ids: 0 is the source, an operation has its number, and the sinks count up from `kFirstSink`.
inline constexpr int kSource = 0;
inline constexpr int kFirstSink = -32766;
inline constexpr int kMaxSinks = 16383;

/// Says that the node it leads to starts at least `length` after the node it leaves.
struct TArc
{
    int slot; ///< where the graph keeps the node it leads to; see `TDGraph::Target`
    double length;
};

struct TNode
{
    bool IsSink() const { return Id < kSource; }
    /// Whether it lies on a longest path to some job's sink.
    bool IsCritical() const { return LatestStart == Head; }

    int Id = kSource;
    bool isRoot = false;
    bool isRemoved = false;
    const TOp* Item = nullptr; ///< null for the source and the sinks
    double Head = 0;           ///< the earliest start
    double LatestStart = 0;    ///< the latest start that delays no job beyond its present completion
    double DueStart = 0;       ///< the latest start that meets the due dates; a sink's is its job's due date
    std::vector<TArc> Out;     ///< in the order of their creation
    std::vector<int> In;       ///< the slots of the nodes with an arc to this one
};

/// A precedence graph of operations between one source and the jobs' sinks. It serves as the whole problem,
/// as the problem seen from one workcenter, and as the graph that a list scheduler consumes.
///
/// Nodes are named by their ids. An arc operation on an unknown id does nothing and returns false.
class TDGraph
{
public:
    enum class TMode { SharedSink = 1, SinkPerJob = 2 };
    enum class TUpdate { Unchanged = 0, Updated = 1, Cycle = 2 };

    explicit TDGraph(TMode mode = TMode::SinkPerJob);

    /// Leaves only the source.
    void Clear();
    /// Becomes an exact copy, the order of roots and arcs included. Reuses the memory it has.
    void CopyFrom(const TDGraph& other) { *this = other; }
    /// The same, but forgets the times that `Update` derives.
    void CopyForHeads(const TDGraph& other);

    void AddNode(int id, const TOp* item, double head, double latestStart, double dueStart);
    /// Joins the operation to a new sink, or to the shared one, and returns the sink's id.
    int AddSink(int operation, double length, double due);
    /// Removes the node with its arcs.
    void RemoveNode(int id);
    /// Removes the node, but keeps every longest path through it as an arc.
    void Bypass(int id);
    /// Frees the room of removed nodes, which makes copies and updates cheaper.
    void Compact();

    /// Null for an unknown id. Good until a node is added or the graph is compacted.
    const TNode* Find(int id) const
    {
        const int slot = SlotOf(id);
        return slot == kNoSlot ? nullptr : &m_nodes[slot];
    }
    /// A node that is known to exist.
    const TNode& Node(int id) const { return m_nodes[SlotOf(id)]; }
    const TNode& Target(const TArc& arc) const { return m_nodes[arc.slot]; }

    int SinkCount() const { return static_cast<int>(m_sinkSlots.size()); }
    /// The sink at a position counted from 1, or null.
    const TNode* Sink(int position) const
    {
        return position >= 1 && position <= SinkCount() ? Find(kFirstSink + position - 1) : nullptr;
    }

    /// Creates the arc, or lengthens it. Raises the head of `to`, and of no other node, to fit.
    bool AddArc(int from, int to, double length);
    /// The same, but an existing arc gets exactly this length.
    bool SetArc(int from, int to, double length);
    bool RemoveArc(int from, int to);
    /// Gives the arc the length it has in another graph, or removes it when that graph lacks it.
    void RevertArc(int from, int to, const TDGraph& original);
    /// `kInfinity` when there is no such arc.
    double ArcLength(int from, int to) const;

    /// The ids of the nodes that wait for nothing but the source, in the order in which that came about.
    /// Once the source is released, these are the operations whose predecessors are all placed.
    const std::vector<int>& Roots() const { return m_roots; }
    /// Passes a root's head on to its successors and removes its arcs. False when it is not a root.
    bool Release(int id);

    /// Computes heads and latest starts, unless no arc has changed. A node without arcs into it keeps its
    /// head. After a cycle the nodes that could not be reached have the head `-kInfinity`.
    TUpdate Update();
    /// The first half of `Update`, which is all that an objective value needs. False on a cycle.
    bool UpdateHeads();

    /// The length of the longest path from a node to each sink; 0 where there is none.
    /// No arc may have been gained since the last successful `Update`.
    TArrayF PathsToSinks(int id) const;

private:
    /// The times that agree with the arcs.
    enum class TValid { None, Heads, All };

    static constexpr int kNoSlot = -1;

    int SlotOf(int id) const
    {
        const std::vector<int>& table = id < kSource ? m_sinkSlots : m_slots;
        const auto index = static_cast<std::size_t>(id < kSource ? id - kFirstSink : id);
        return index < table.size() ? table[index] : kNoSlot;
    }
    void SetSlot(int id, int slot);

    TArc* FindArc(int from, int to);
    void Lengthen(int from, int to, TArc* existing, double length);
    void Disconnect(int from, int to);
    void DropPredecessor(TNode& node, int predecessor);
    void EnterRoots(TNode& node);
    void LeaveRoots(TNode& node);

    bool ComputeHeads();
    void ComputeLatestStarts();

    TMode m_mode;
    TValid m_valid = TValid::All;
    std::vector<TNode> m_nodes;   ///< in the order of their creation; a node's index is its slot
    std::vector<int> m_slots;     ///< by id, for the source and the operations
    std::vector<int> m_sinkSlots; ///< by id - kFirstSink
    std::vector<int> m_roots;
    std::vector<int> m_order;   ///< the slots in topological order, as of the last update
    std::vector<int> m_waiting; ///< during an update: each slot's predecessors that are not yet timed
};

} // namespace Vq
