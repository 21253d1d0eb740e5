#pragma once

/// The six windows. Each has one template, one document, one frame and one view for as long as the program
/// runs.
enum EWindow : int { kMachinePark, kJobPool, kSequence, kGanttChart, kObjectiveChart, kLogBook };

inline constexpr int kWindowCount = kLogBook + 1;

inline constexpr EWindow kAllWindows[] = {kMachinePark, kJobPool,        kSequence,
                                          kGanttChart,  kObjectiveChart, kLogBook};

/// The windows whose documents are files, each building on those before it.
inline constexpr EWindow kDataWindows[] = {kMachinePark, kJobPool, kSequence};
