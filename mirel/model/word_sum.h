#pragma once

#include <cstdint>
#include <string>

class CFile;

/// The length of a block of bytes, and their sum as 16-bit little-endian words.
struct TWordSum
{
    std::uint32_t length = 0;
    std::uint32_t sum = 0;

    bool operator==(const TWordSum&) const = default;
};

/// Returns the bytes from the file's position to its end. With `store` the check receives their length
/// and sum; without it they must match the check. Throws `CFileException`.
std::string ReadWordSum(CFile& file, TWordSum& check, bool store);
