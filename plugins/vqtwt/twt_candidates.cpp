#include "plugins/vqtwt/twt_candidates.h"

#include <algorithm>

namespace Vqtwt {

void TTwtCandidates::Insert(double value, int index)
{
    const auto place =
        std::ranges::find_if(m_entries, [&](const TEntry& entry) { return entry.value < value; });
    m_entries.insert(place, {value, index});
    if (m_entries.size() > m_capacity)
        m_entries.pop_back();
}

void TTwtCandidates::ApplyThreshold(double share)
{
    if (m_entries.empty())
        return;
    const double least = share * m_entries.front().value;
    std::erase_if(m_entries, [&](const TEntry& entry) { return entry.value < least; });
}

} // namespace Vqtwt
