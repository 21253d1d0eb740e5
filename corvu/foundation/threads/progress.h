#pragma once

namespace Corvu {

/// Whoever watches a long job: the progress dialog, as the rooms without widgets know it.
/// The job calls it on its own thread, and any call may be a cancellation point.
class TProgress
{
public:
    virtual ~TProgress() = default;

    /// Receives one message of a database server or driver.
    virtual void ProcessSQLMsg(const char* text) = 0;
    /// Says how many clicks the whole job takes.
    virtual void SetTotalClicks(double total) = 0;
    virtual void AddClick(double count) = 0;
};

} // namespace Corvu
