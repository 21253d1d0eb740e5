#pragma once

#include <stdexcept>
#include <string>

namespace Vqls {

/// Stops the program with exit code 1. The text is printed as it stands, with or without a line end.
struct TFailure : std::runtime_error
{
    enum class TChannel { Output, ErrorOutput };

    explicit TFailure(const std::string& text, TChannel where = TChannel::Output)
        : std::runtime_error(text), channel(where)
    {}

    TChannel channel;
};

} // namespace Vqls
