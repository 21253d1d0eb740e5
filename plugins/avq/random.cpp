#include "plugins/avq/random.h"

#include <cmath>
#include <ostream>
#include <string>

namespace Avq {

double TRandom::random_uniform()
{
    constexpr double kMultiplier = 16807;
    constexpr double kModulus = 2147483647;
    constexpr double kScale = 4.656612857898562e-10;

    // A seed of 0 stays 0 for ever, which is worth a warning.
    if (m_seed == 0)
        m_console << "dseed = " << std::to_string(m_seed) << " \n";
    m_seed = std::fmod(m_seed * kMultiplier, kModulus);
    return m_seed * kScale;
}

} // namespace Avq
