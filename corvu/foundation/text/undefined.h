#pragma once

#include <bit>
#include <cstdint>

// The reserved values that stand for "not known". The undefined text is the empty text.
namespace CorvuMath {

inline constexpr unsigned NanUI = 0xABF1ACDC;
inline constexpr int NanI = static_cast<int>(NanUI);
inline constexpr double Nan = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
inline constexpr float NanF = std::bit_cast<float>(std::uint32_t{0xFFC00000});

inline constexpr double Const100 = 100.0;

/// Whether a real is undefined: any NaN, and both infinities too.
constexpr bool IsNan(double value)
{
    return !__builtin_isfinite(value);
}

constexpr bool IsNan(float value)
{
    return !__builtin_isfinite(value);
}

} // namespace CorvuMath
