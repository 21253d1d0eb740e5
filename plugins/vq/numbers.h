#pragma once

#include <cmath>
#include <limits>

namespace Vq {

/// Stands for "no such arc", "no bound", "infeasible" and "no best yet": no real value reaches it.
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Times and objective values that differ by less count as equal.
inline constexpr double kTolerance = 0.00001;

inline bool NearlyEqual(double first, double second)
{
    return std::abs(first - second) < kTolerance;
}

} // namespace Vq
