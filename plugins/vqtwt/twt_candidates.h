#pragma once

#include <cstddef>
#include <vector>

namespace Vqtwt {

/// The few clusters or operations with the highest values, highest first.
/// Of equal values the one inserted earlier stays in front.
class TTwtCandidates
{
public:
    struct TEntry
    {
        double value = 0;
        int index = 0;
    };

    explicit TTwtCandidates(std::size_t capacity) : m_capacity(capacity) {}

    /// A full list loses its last entry, which may be the new one.
    void Insert(double value, int index);
    /// Drops the entries that do not reach this share of the first one's value.
    void ApplyThreshold(double share);

    const std::vector<TEntry>& Entries() const { return m_entries; }

private:
    std::size_t m_capacity;
    std::vector<TEntry> m_entries;
};

} // namespace Vqtwt
