#pragma once

#include <cstdint>

// A field is named by its mask, one run of adjacent bits.
namespace Corvu {

/// The lowest bit of the mask.
constexpr std::uint32_t GetBitFieldUnit(std::uint32_t mask)
{
    return (mask ^ (mask << 1)) & mask;
}

/// The field's value, shifted down; 0 for an empty mask.
constexpr std::uint32_t GetBitField(std::uint32_t value, std::uint32_t mask)
{
    return mask == 0 ? 0 : (value & mask) / GetBitFieldUnit(mask);
}

/// The value with the field replaced. A field too large for the mask spills into the bits above.
constexpr std::uint32_t UpdateBitField(std::uint32_t value, std::uint32_t mask, std::uint32_t field)
{
    return (value & ~mask) | (field * GetBitFieldUnit(mask));
}

} // namespace Corvu
