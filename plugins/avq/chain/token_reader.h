#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Chain {

/// The value of a text that is one decimal whole number of 32 bits and nothing else.
std::optional<std::int32_t> ParseNumber(std::string_view text);

/// Reads a file as tokens between white space, to which CR belongs. A read error, and a token or
/// skipped line of more than 1024 characters, throw TFailure.
class TTokenReader
{
public:
    /// The name is the one that messages give the file.
    TTokenReader(std::istream& file, std::string name);

    void SkipLine();

    /// The next token; empty at the end of the file.
    std::string Next();

    /// The next token, which must be a whole number; `what` names it in the failure.
    std::int32_t Number(const std::string& what);

    /// The same for a number that must also lie between the two bounds, both included.
    std::int32_t Number(const std::string& what, std::int32_t lowest, std::int32_t highest = INT32_MAX);

    /// Whether nothing but white space is left.
    bool AtEnd();

    /// Throws the problem as a TFailure that names the file.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string ReadUntil(bool (*isEnd)(int), const char* what);

    std::istream& m_file;
    std::string m_name;
};

} // namespace Chain
