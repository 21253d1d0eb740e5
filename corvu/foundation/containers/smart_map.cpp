#include "corvu/foundation/containers/smart_map.h"

#include "corvu/foundation/containers/compare.h"

#include <algorithm>

namespace CorvuPrivate {

int FindHashSize(int count)
{
    static constexpr int kPrimes[] = {
        17,       29,       43,        67,        101,       151,      227,      347,      521,
        787,      1181,     1777,      2671,      4007,      6011,     9029,     13553,    20333,
        30509,    45763,    68659,     103001,    154501,    231779,   347671,   521519,   782297,
        1173463,  1760203,  2640317,   3960497,   5940761,   8911141,  13366711, 20050081, 30075127,
        45112693, 67669079, 101503627, 152255461, 228383273, 342574909};
    constexpr int kPrimeCount = std::size(kPrimes);

    bool found = false;
    const int index = Corvu::BinarySearch(std::int64_t{5} * count / 4, kPrimes, kPrimeCount,
                                          Corvu::CompareGL<std::int64_t>, found);
    return kPrimes[std::min(index, kPrimeCount - 1)];
}

} // namespace CorvuPrivate
