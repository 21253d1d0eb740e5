#pragma once

#include <filesystem>
#include <vector>

namespace Vqtwt {

class TTwtGraph;

/// Writes gantt, the timed schedule of a graph in which every machine is fixed.
void WriteGanttFile(const std::filesystem::path& folder, TTwtGraph& graph);

/// Turns gantt into gantt_final, where each machine has a slot for every job and the empty ones come first.
void MergeGanttFile(const std::filesystem::path& folder);

/// The job numbers of each machine of gantt_final, in processing order.
std::vector<std::vector<int>> ReadMergedGanttFile(const std::filesystem::path& folder);

} // namespace Vqtwt
