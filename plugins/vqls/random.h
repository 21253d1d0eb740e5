#pragma once

#include "plugins/vqls/shop.h"

namespace Vqls {

/// The Park-Miller minimal standard generator.
class TRandom
{
public:
    explicit TRandom(std::uint32_t seed);

    /// A real between 0 and 1, both excluded.
    double Draw();
    /// A whole number from first to last, both included. Always uses up one draw.
    int Uniform(int first, int last);
    /// The whole part of count times a draw.
    int Below(int count);
    /// The simulated-annealing test: the larger the loss, the less often it passes.
    bool Tolerates(TValue loss, double temperature);

private:
    std::int64_t m_seed;
};

} // namespace Vqls
