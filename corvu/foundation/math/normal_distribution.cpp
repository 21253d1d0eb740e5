#include "corvu/foundation/math/normal_distribution.h"

#include <cmath>
#include <numbers>

namespace CorvuMath {

double NormalDensity(double x)
{
    static const double peak = 1 / std::sqrt(2 * std::numbers::pi);
    return peak * std::exp(-x * x / 2);
}

double NormalDistribution(double x)
{
    const double t = 1 / (1 + 0.2316419 * std::abs(x));
    const double polynomial =
        t * (0.31938153 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
    const double tail = 0.39894228 * std::exp(-x * x / 2) * polynomial;
    return x >= 0 ? 1 - tail : tail;
}

} // namespace CorvuMath
