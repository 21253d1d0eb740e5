#pragma once

#include <functional>

/// Runs the step several times and prints a line with its mean wall-clock and CPU time. What
/// prepares each run is not counted.
void Measure(const char* name, const std::function<void()>& step, const std::function<void()>& prepare = {});

void PrintPeakMemory();

/// Fills the empty model with a job shop of 4,000 operations, always the same one.
void GenerateJobShop();
