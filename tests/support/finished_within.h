#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

namespace Testing {

/// Hands back the exit code of a run made inside the test program. A run that has not ended within the
/// seconds ends the test program with a message, so that a loop that never ends fails at once and on its
/// own, not by the test runner's time-out. The address sanitizer slows a run about tenfold, so there it
/// waits five times as long.
inline int FinishedWithin(int seconds, const std::function<int()>& run)
{
#ifdef __SANITIZE_ADDRESS__
    seconds *= 5;
#endif
    std::packaged_task<int()> task(run);
    std::future<int> exitCode = task.get_future();
    std::thread(std::move(task)).detach();
    if (exitCode.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
        std::cerr << "The run has not ended within " << seconds << " s.\n";
        std::_Exit(1);
    }
    return exitCode.get();
}

} // namespace Testing
