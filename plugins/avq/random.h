#pragma once

#include <iosfwd>

namespace Avq {

/// The solver's own multiplicative generator. Its seed is fixed, so every run gives the same schedule.
class TRandom
{
public:
    TRandom(double seed, std::ostream& console) : m_seed(seed), m_console(console) {}

    /// The next number in [0, 1).
    double random_uniform();

private:
    double m_seed;
    std::ostream& m_console;
};

} // namespace Avq
