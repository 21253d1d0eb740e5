#pragma once

#include <algorithm>
#include <array>
#include <span>

struct TStringEntry
{
    unsigned id;
    const char* text;
};

/// A module's texts by number. Tables are constant data, so they can be used while the program loads.
class TStringTable
{
public:
    /// The entries must be in the order that SortedById gives.
    constexpr explicit TStringTable(std::span<const TStringEntry> entries) : m_entries(entries) {}

    /// The empty text for a number that the table lacks.
    const char* Find(unsigned id) const;

private:
    std::span<const TStringEntry> m_entries;
};

/// Fails to compile when a number stands twice.
template <std::size_t N>
consteval std::array<TStringEntry, N> SortedById(const TStringEntry (&entries)[N])
{
    std::array<TStringEntry, N> sorted = std::to_array(entries);
    std::ranges::sort(sorted, {}, &TStringEntry::id);
    if (std::ranges::adjacent_find(sorted, {}, &TStringEntry::id) != sorted.end())
        throw "two texts have the same number";
    return sorted;
}
