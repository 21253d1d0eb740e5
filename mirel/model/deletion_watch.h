#pragma once

#include <cstdint>

/// Lets whoever keeps pointers into the model find out that some of them may dangle. A document announces
/// a change only when the command is through, and a message box before that already repaints the windows.
class TDeletionWatch
{
public:
    /// The base of every class whose deletion is noticed.
    class TWatched
    {
    protected:
        TWatched() = default;
        TWatched(const TWatched&) = default;
        TWatched& operator=(const TWatched&) = default;
        ~TWatched() { ++s_deletions; }
    };

    /// Whether any job, operation, workcenter, machine, schedule or sequence has gone since `Reset`.
    bool HasFired() const { return m_seen != s_deletions; }
    void Reset() { m_seen = s_deletions; }

private:
    static inline std::uint64_t s_deletions = 0;

    std::uint64_t m_seen = s_deletions;
};
