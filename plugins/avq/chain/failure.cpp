#include "plugins/avq/chain/failure.h"

#include <new>
#include <ostream>

namespace Chain {

void CheckLimit(std::size_t count, std::size_t limit, const std::string& things)
{
    if (count > limit)
        throw TFailure("Too many " + things + ": the limit is " + std::to_string(limit) + "!\n");
}

int RunReportingFailure(std::ostream& console, const std::function<void()>& work)
{
    int exitCode = 1;
    try {
        work();
        exitCode = 0;
    } catch (const TFailure& failure) {
        console << failure.what();
    } catch (const std::bad_alloc&) {
        console << "Memory problems .... \n";
    }
    console.flush();
    return exitCode;
}

} // namespace Chain
