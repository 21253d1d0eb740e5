#pragma once

#include "plugins/avq/graph.h"

namespace Avq {

class TRandom;

/// The ten best schedules offered to it, from which the tree search draws its next root.
class TSchedulePool
{
public:
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    /// Takes the schedule unless the pool is full of better ones; a full pool gives up its worst.
    void Offer(const TSchedule& schedule, TTime value);

    /// Removes a schedule at random and returns it. Each is half as likely as the next better one.
    TSchedule Draw(TRandom& random);

private:
    struct TEntry
    {
        TSchedule schedule;
        TTime value = 0;
    };

    std::vector<double> Weights() const;

    std::vector<TEntry> m_entries;
};

} // namespace Avq
