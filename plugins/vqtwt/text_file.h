#pragma once

#include "plugins/common/numbers.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Vqtwt {

/// Reads a file as runs of characters between white space. Every fault is a TFailure.
class TTokenReader
{
public:
    static constexpr std::size_t kLongestToken = 263;

    TTokenReader(const std::filesystem::path& path, const char* cannotOpenMessage,
                 std::size_t longestToken = kLongestToken);

    /// The next token; empty at the end of the file.
    std::string Token();

    template <class TNumber = int>
    TNumber Number()
    {
        return ToNumber<TNumber>(Token());
    }

    /// The number that a token read earlier holds.
    template <class TNumber = int>
    TNumber ToNumber(std::string_view token) const
    {
        const auto number = PluginCommon::ParseNumber<TNumber>(token);
        if (!number)
            Fail("a number is missing or out of range");
        return *number;
    }

    /// Throws a one-line message that names the file.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::ifstream m_file;
    std::string m_name;
    std::size_t m_longestToken;
};

/// Writes the whole file or, throwing a TFailure, nothing of it.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

/// A real in fixed notation, whatever the locale.
std::string FixedText(double number, int decimals);

} // namespace Vqtwt
