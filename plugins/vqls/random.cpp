#include "plugins/vqls/random.h"

#include <algorithm>
#include <cmath>

namespace Vqls {
namespace {

constexpr std::int64_t kMultiplier = 16807;
constexpr std::int64_t kModulus = 2147483647;
constexpr double kScale = 4.656612875e-10;

} // namespace

// From 0 the generator would never move on.
TRandom::TRandom(std::uint32_t seed) : m_seed(std::max<std::int64_t>(1, seed % kModulus)) {}

double TRandom::Draw()
{
    m_seed = m_seed * kMultiplier % kModulus;
    return static_cast<double>(m_seed) * kScale;
}

int TRandom::Uniform(int first, int last)
{
    const double draw = Draw();
    const double count = last - first + 1;
    for (int offset = 0; offset < count; ++offset) {
        if (offset / count < draw && draw < (offset + 1) / count)
            return first + offset;
    }
    return first;
}

int TRandom::Below(int count)
{
    return std::min(static_cast<int>(count * Draw()), count - 1);
}

bool TRandom::Tolerates(TValue loss, double temperature)
{
    return std::exp(-static_cast<double>(loss) / temperature) > Draw();
}

} // namespace Vqls
