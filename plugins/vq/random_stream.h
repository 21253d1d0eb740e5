#pragma once

#include <cstdint>

namespace Vq {

/// The random numbers of one run. It takes no seed, so the same shop always gets the same schedule.
class TRandomStream
{
public:
    /// A number from 1 to `count`.
    int Uniform(int count)
    {
        m_state = m_state * kMultiplier + kIncrement;
        const std::int64_t draw = (m_state >> 16) % kRange;
        return static_cast<int>(count * draw / kRange) + 1;
    }

private:
    static constexpr std::uint32_t kMultiplier = 214013;
    static constexpr std::uint32_t kIncrement = 2531011;
    static constexpr std::uint32_t kRange = 32768;

    std::uint32_t m_state = 1;
};

} // namespace Vq
