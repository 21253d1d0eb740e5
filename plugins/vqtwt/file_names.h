#pragma once

namespace Vqtwt {

// Exchanged with the workbench.
inline constexpr char kJobFile[] = "_user.job";
inline constexpr char kMachineFile[] = "_user.mch";
inline constexpr char kSequenceFile[] = "_user.seq";

// Working files, through which the program's stages hand over to each other.
inline constexpr char kInstanceFile[] = "input.dec";
inline constexpr char kGeneralFile[] = "par_gen";
inline constexpr char kRestFile[] = "par_rest";
inline constexpr char kHeuristicFile[] = "par_heu";
inline constexpr char kGanttFile[] = "gantt";
inline constexpr char kMergedGanttFile[] = "gantt_final";
inline constexpr char kResultsFile[] = "results";
inline constexpr char kStatsFile[] = "stats";

} // namespace Vqtwt
