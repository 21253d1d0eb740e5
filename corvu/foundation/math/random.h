#pragma once

#include <cstdint>

namespace CorvuMath {

/// The Park-Miller generator. It has no lock: one thread at a time may use an instance.
class TRandom
{
public:
    /// Seeds from the clock.
    TRandom();
    explicit TRandom(std::int32_t seed) : m_state(seed) {}

    /// The process-wide generator, seeded from the clock on first use.
    static TRandom& Get();

    void SetSeed(std::int32_t seed) { m_state = seed; }
    /// The seed from which a generator would go on as this one does.
    std::int32_t GetSeed() const { return m_state; }

    /// A real in [0, 1).
    double Uniform()
    {
        const std::int64_t product = (m_state != 0 ? m_state : kSeedForZero) * kMultiplier;
        const std::int64_t remainder = product % kModulus;
        m_state = static_cast<std::int32_t>(remainder < 0 ? remainder + kModulus : remainder);
        return m_state * kScale;
    }

    /// An integer from 0 to count - 1.
    int Uniform(int count) { return static_cast<int>(Uniform() * count); }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }

private:
    static constexpr std::int64_t kMultiplier = 16807;
    static constexpr std::int64_t kModulus = 2147483647;
    static constexpr std::int32_t kSeedForZero = 448769009;
    static constexpr double kScale = 4.656612875e-10; // slightly below 1 / kModulus

    std::int32_t m_state;
};

} // namespace CorvuMath
