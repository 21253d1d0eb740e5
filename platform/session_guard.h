#pragma once

#include <memory>

/// Kills the processes of a session, also those that have formed groups of their own.
void KillSession(int session);

/// A process that sleeps until the caller dies, by whatever signal, and then kills a session. Destroying
/// the object dismisses it and leaves the session alone.
class CSessionGuard
{
public:
    /// Null when the system has no process to spare.
    static std::unique_ptr<CSessionGuard> Start(int session);

    ~CSessionGuard();
    CSessionGuard(const CSessionGuard&) = delete;
    CSessionGuard& operator=(const CSessionGuard&) = delete;

private:
    CSessionGuard(int id, int lifeline) : m_id(id), m_lifeline(lifeline) {}

    int m_id;
    int m_lifeline; ///< the writing end of a pipe, whose closing wakes the guard
};
