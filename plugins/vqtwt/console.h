#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace Vqtwt {

/// Where the program reports its progress. The clock only feeds the printed seconds.
struct TConsole
{
    std::ostream& out;
    std::function<std::int64_t()> seconds;
};

} // namespace Vqtwt
