#include "corvu/foundation/math/rounding.h"

#include "corvu/foundation/text/undefined.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace CorvuMath {

int rint(double value)
{
    if (std::isnan(value))
        return NanI;
    return static_cast<int>(std::clamp<double>(std::floor(value + 0.5), INT_MIN, INT_MAX));
}

double round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::floor(value * scale + 0.5) / scale;
}

} // namespace CorvuMath
