#pragma once

namespace Corvu {

/// A boolean with a third, undefined state, which equals neither true nor false.
class T3State
{
public:
    /// Undefined.
    constexpr T3State() = default;
    constexpr T3State(bool value) : m_value(value ? kTrue : kFalse) {}
    /// Stores the number as it is (0 false, 1 true, 2 undefined); the tag only selects this constructor.
    constexpr T3State(int value, int /*tag*/) : m_value(value) {}

    /// True only for the true state.
    constexpr operator bool() const { return m_value == kTrue; }
    /// The number that the two-argument constructor takes.
    constexpr int GetValue() const { return m_value; }

    constexpr bool operator==(const T3State& other) const = default;
    constexpr bool operator==(bool value) const { return *this == T3State(value); }

private:
    static constexpr int kFalse = 0;
    static constexpr int kTrue = 1;
    static constexpr int kUndefined = 2;

    int m_value = kUndefined;
};

inline constexpr T3State t3Undef;
/// A start state that is none of the three.
inline constexpr T3State t3Start(-1, 0);

} // namespace Corvu
