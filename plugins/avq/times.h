#pragma once

#include <cstdint>
#include <limits>

namespace Avq {

using TTime = std::int64_t;

/// The due date of a job that has none. No schedule lasts that long.
inline constexpr TTime kNoDueDate = 2147483647;

/// Above every value, also those that are reckoned from kNoDueDate.
inline constexpr TTime kInfinity = std::numeric_limits<TTime>::max();

} // namespace Avq
