#pragma once

#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/containers/merge_sort.h"
#include "platform/array.h"

namespace Corvu {

/// An array of numbers that can be sorted and bisected. A NaN compares equal to everything.
template <class T>
class CNumberArray : public CArray<T>
{
public:
    using CArray<T>::CArray;

    void Sort() { MergeSort(this->GetData(), this->GetSize(), CompareGL<T>); }

    /// In a sorted array: the index of an equal element (found is set), else where the value belongs.
    int BSearch(T value, bool& found) const
    {
        return BinarySearch(value, this->GetData(), this->GetSize(), CompareGL<T>, found);
    }
};

using CIntArray = CNumberArray<int>;
using CUintArray = CNumberArray<unsigned>;
using CFloatArray = CNumberArray<float>;

/// Reals with sample statistics over the first count of them; a negative count means all.
/// A statistic for which there are too few values is the undefined real.
class CDoubleArray : public CNumberArray<double>
{
public:
    using CNumberArray::CNumberArray;

    void GetMeanStdev(double& mean, double& stdev, int count = -1) const;
    double GetSkewness(double mean, double stdev, int count = -1) const;
    double GetSkewness() const;
    /// The excess kurtosis: 0 for a normal distribution.
    double GetKurtosis(double mean, double stdev, int count = -1) const;
    double GetKurtosis() const;

    /// Interpolates between neighbours. The values must be sorted. A position below the first value by less
    /// than one step extrapolates from the first two; any other position outside gives the end value.
    double GetFractile(double fraction, int count = -1) const;
    double GetMedian(int count = -1) const { return GetFractile(0.5, count); }

private:
    int UsedCount(int count) const { return count < 0 ? GetSize() : count; }
    double SumOfScorePowers(double mean, double stdev, int count, int power) const;
};

} // namespace Corvu
