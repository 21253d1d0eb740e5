#pragma once

#include <concepts>

namespace Corvu {

/// -1, 0 or 1 as the first number is below, equal to or above the second. A NaN equals everything.
template <class T>
requires std::integral<T> || std::floating_point<T>
constexpr int CompareGL(T first, T second)
{
    return (first > second) - (first < second);
}

/// Negative, 0 or positive. Letters compare as lower case, so "_" sorts before them.
int CompareGL(const char* first, const char* second);

/// Bisects count ascending elements. compare(key, element) is negative when the key is the smaller.
/// Returns the index of any element equal to the key (found is set), else that of the first one above it.
template <class TKey, class TElement, class TCompare>
int BinarySearch(const TKey& key, const TElement* elements, int count, TCompare compare, bool& found)
{
    const auto orderAt = [&](int index) {
        const int order = compare(key, elements[index]);
        found = order == 0;
        return order;
    };

    found = false;
    if (count <= 0 || orderAt(0) <= 0)
        return 0;

    int low = 0;
    int high = count - 1;
    if (const int order = orderAt(high); order >= 0)
        return found ? high : count;

    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        const int order = orderAt(middle);
        if (found)
            return middle;
        (order > 0 ? low : high) = middle;
    }
    return high;
}

} // namespace Corvu
