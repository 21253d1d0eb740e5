#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>

namespace CorvuMath {
class TRandom;
}

namespace Quarry {

/// What a run takes from the process around it.
struct TEnvironment
{
    std::ostream& console;
    CorvuMath::TRandom& random;
    std::function<std::chrono::steady_clock::time_point()> clock;
};

} // namespace Quarry
