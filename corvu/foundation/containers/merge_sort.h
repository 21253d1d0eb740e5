#pragma once

#include <algorithm>
#include <vector>

namespace Corvu {

/// A stable sort by a three-way comparison. Unlike the standard sorts it stays inside the range and
/// keeps every element when the comparison is no strict order, as with a NaN that equals everything.
template <class T, class TCompare>
void MergeSort(T* items, int count, TCompare compare)
{
    const auto size = static_cast<std::size_t>(count);
    std::vector<T> merged;
    merged.reserve(size);
    for (std::size_t width = 1; width < size; width *= 2) {
        merged.clear();
        for (std::size_t start = 0; start < size; start += 2 * width) {
            const std::size_t middle = std::min(start + width, size);
            const std::size_t end = std::min(middle + width, size);
            std::size_t left = start;
            std::size_t right = middle;
            while (left < middle || right < end) {
                const bool takeLeft =
                    right == end || (left < middle && compare(items[left], items[right]) <= 0);
                merged.push_back(items[takeLeft ? left++ : right++]);
            }
        }
        std::move(merged.begin(), merged.end(), items);
    }
}

} // namespace Corvu
