#include "corvu/foundation/containers/value_arrays.h"

#include "corvu/foundation/text/undefined.h"

#include <cmath>

namespace Corvu {

using CorvuMath::Nan;

void CDoubleArray::GetMeanStdev(double& mean, double& stdev, int count) const
{
    count = UsedCount(count);
    double sum = 0;
    double sumOfSquares = 0;
    for (int index = 0; index < count; ++index) {
        sum += GetAt(index);
        sumOfSquares += GetAt(index) * GetAt(index);
    }

    mean = count > 0 ? sum / count : Nan;
    stdev = Nan;
    if (count >= 2) {
        const double variance = (sumOfSquares - count * mean * mean) / (count - 1);
        stdev = variance > 0 ? std::sqrt(variance) : 0;
    }
}

double CDoubleArray::GetSkewness(double mean, double stdev, int count) const
{
    count = UsedCount(count);
    if (count < 3)
        return Nan;
    const double n = count;
    return SumOfScorePowers(mean, stdev, count, 3) * n / ((n - 1) * (n - 2));
}

double CDoubleArray::GetSkewness() const
{
    double mean = 0;
    double stdev = 0;
    GetMeanStdev(mean, stdev);
    return GetSkewness(mean, stdev);
}

double CDoubleArray::GetKurtosis(double mean, double stdev, int count) const
{
    count = UsedCount(count);
    if (count < 4)
        return Nan;
    const double n = count;
    return SumOfScorePowers(mean, stdev, count, 4) * n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) -
           3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
}

double CDoubleArray::GetKurtosis() const
{
    double mean = 0;
    double stdev = 0;
    GetMeanStdev(mean, stdev);
    return GetKurtosis(mean, stdev);
}

double CDoubleArray::GetFractile(double fraction, int count) const
{
    count = UsedCount(count);
    const double position = (count - 1) * fraction;
    if (count == 0 || std::isnan(position))
        return Nan;
    // The ends are told by the whole part, so that a position just below the first value extrapolates.
    const double below = std::trunc(position);
    if (below < 0)
        return GetAt(0);
    if (below >= count - 1)
        return GetAt(count - 1);

    const int index = static_cast<int>(below);
    return (position - below) * GetAt(index + 1) + (below + 1 - position) * GetAt(index);
}

double CDoubleArray::SumOfScorePowers(double mean, double stdev, int count, int power) const
{
    double sum = 0;
    for (int index = 0; index < count; ++index)
        sum += std::pow((GetAt(index) - mean) / stdev, power);
    return sum;
}

} // namespace Corvu
