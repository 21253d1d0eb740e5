#pragma once

#include <stdexcept>

namespace Vqtwt {

/// Ends the program with exit code 1. The message goes to the console as it stands.
class TFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vqtwt
