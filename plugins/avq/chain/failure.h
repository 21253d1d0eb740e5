#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace Chain {

/// Ends a program of the chain. The text is printed as it stands, so it brings its own line end.
class TFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Fails with a line that names the limit, when there are more of the things than it allows.
void CheckLimit(std::size_t count, std::size_t limit, const std::string& things);

/// Does a program's work and returns its exit code: 0, or 1 after printing why it failed.
int RunReportingFailure(std::ostream& console, const std::function<void()>& work);

} // namespace Chain
