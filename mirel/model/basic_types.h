#pragma once

#include <cstdint>

/// A point in time, a duration, or a sum of them, in the workspace's time unit.
using TTime = std::int64_t;

/// The upper limit of release dates, due dates and weights.
inline constexpr int kMaxEntry = 9999;

/// Status letters run from 'A' to 'Z'.
inline constexpr char kDefaultStatus = 'A';
inline constexpr int kStatusCount = 26;

/// The row or column of a status letter in a setup matrix.
constexpr int StatusIndex(char status)
{
    return status - 'A';
}

constexpr char StatusLetter(int index)
{
    return char('A' + index);
}

/// What a `TID` is. `Setup` only marks the tile of a setup period.
enum class EKind { Job, Workcenter, Machine, Schedule, Setup };

enum class EShopType { Single, Flow, Job };
