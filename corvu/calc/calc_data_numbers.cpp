// The operations on bools, ints and floats.

#include "corvu/calc/calc_data.h"

#include "corvu/calc/range_errors.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/res/calc_texts.h"

#include <cmath>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

namespace CorvuCalc {

using CorvuPrivate::ThrowLibMessage;

namespace {

using TByte = std::uint8_t;

constexpr int kShiftMask = 31;

template <class T>
T Read(const COleVariant& operand)
{
    if constexpr (std::is_same_v<T, double>)
        return TCalcData::GetF(operand);
    else
        return operand.Get<T>();
}

template <class T, class Combine>
T Fold(const COleVariant* args, int count, T result, Combine combine)
{
    for (const COleVariant& operand : std::span(args, count))
        result = combine(result, Read<T>(operand));
    return result;
}

/// The first operand that no later one beats.
template <class T, class Beats>
T Best(const COleVariant* args, int count, Beats beats)
{
    if (count < 1)
        AfxThrowInvalidArgException();
    return Fold<T>(args + 1, count - 1, Read<T>(args[0]),
                   [beats](T best, T next) { return beats(next, best) ? next : best; });
}

/// Combines the variable of the first operand with the second operand and returns the reference.
template <class T, class Combine>
COleVariant Update(const COleVariant* args, Combine combine)
{
    T& variable = args[0].GetTarget<T>();
    variable = combine(variable, Read<T>(args[1]));
    return args[0];
}

template <class T>
T Second(T, T second)
{
    return second;
}

// Ints are combined in 64 bits, where nothing overflows; cutting the result to 32 bits wraps it around.

int Add(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(a + b);
}

int Subtract(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(a - b);
}

int Multiply(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(a * b);
}

int Divide(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0)
        ThrowLibMessage(IDS_LIB_DIVISION_BY_ZERO);
    return static_cast<int>(dividend / divisor);
}

int Remainder(int dividend, int divisor)
{
    return Subtract(dividend, Multiply(divisor, Divide(dividend, divisor)));
}

int ShiftLeft(int value, int bits)
{
    return static_cast<int>(static_cast<unsigned>(value) << (bits & kShiftMask));
}

int ShiftRight(int value, int bits)
{
    return value >> (bits & kShiftMask);
}

double FlooredRemainder(double dividend, double divisor)
{
    return dividend - divisor * std::floor(dividend / divisor);
}

double Power(double base, double exponent)
{
    return std::pow(base, exponent);
}

double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double RoundingUnit(const COleVariant* args, int count)
{
    return count > 1 ? std::pow(10.0, -TCalcData::GetF(args[1])) : 1.0;
}

} // namespace

COleVariant TCalcData::NotB(const COleVariant* args, int)
{
    return !GetB(args[0]);
}

COleVariant TCalcData::AndB(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<TByte>(args, count, true, std::logical_and());
}

COleVariant TCalcData::OrB(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<TByte>(args, count, false, std::logical_or());
}

COleVariant TCalcData::XorB(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<TByte>(args, count, false, std::bit_xor());
}

COleVariant TCalcData::IntB(const COleVariant* args, int)
{
    return GetB(args[0]) ? 1 : 0;
}

COleVariant TCalcData::DoubleB(const COleVariant* args, int)
{
    return GetB(args[0]) ? 1.0 : 0.0;
}

COleVariant TCalcData::AssignB(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<TByte>(args, Second<TByte>);
}

COleVariant TCalcData::AssignAndB(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<TByte>(args, std::bit_and());
}

COleVariant TCalcData::AssignOrB(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<TByte>(args, std::bit_or());
}

COleVariant TCalcData::AssignXorB(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<TByte>(args, std::bit_xor());
}

COleVariant TCalcData::NegateI(const COleVariant* args, int)
{
    return Subtract(0, GetI(args[0]));
}

COleVariant TCalcData::NotI(const COleVariant* args, int)
{
    return ~GetI(args[0]);
}

COleVariant TCalcData::AndI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<int>(args, count, ~0, std::bit_and());
}

COleVariant TCalcData::OrI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<int>(args, count, 0, std::bit_or());
}

COleVariant TCalcData::XorI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<int>(args, count, 0, std::bit_xor());
}

COleVariant TCalcData::ShlI(const COleVariant* args, int)
{
    return ShiftLeft(GetI(args[0]), GetI(args[1]));
}

COleVariant TCalcData::ShrI(const COleVariant* args, int)
{
    return ShiftRight(GetI(args[0]), GetI(args[1]));
}

COleVariant TCalcData::AddI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<int>(args, count, 0, Add);
}

COleVariant TCalcData::SubtractI(const COleVariant* args, int)
{
    return Subtract(GetI(args[0]), GetI(args[1]));
}

COleVariant TCalcData::MultiplyI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<int>(args, count, 1, Multiply);
}

COleVariant TCalcData::DivideI(const COleVariant* args, int)
{
    return Divide(GetI(args[0]), GetI(args[1]));
}

COleVariant TCalcData::ModuloI(const COleVariant* args, int)
{
    return Remainder(GetI(args[0]), GetI(args[1]));
}

COleVariant TCalcData::AbsI(const COleVariant* args, int)
{
    const int value = GetI(args[0]);
    return value < 0 ? Subtract(0, value) : value;
}

COleVariant TCalcData::MaxI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Best<int>(args, count, std::greater());
}

COleVariant TCalcData::MinI(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Best<int>(args, count, std::less());
}

COleVariant TCalcData::IncrementI(const COleVariant* args, int)
{
    TestStepArg(args[0]);
    int& variable = args[0].GetTarget<int>();
    return std::exchange(variable, Add(variable, 1));
}

COleVariant TCalcData::DecrementI(const COleVariant* args, int)
{
    TestStepArg(args[0]);
    int& variable = args[0].GetTarget<int>();
    return std::exchange(variable, Subtract(variable, 1));
}

COleVariant TCalcData::AssignI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, Second<int>);
}

COleVariant TCalcData::AssignAndI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, std::bit_and());
}

COleVariant TCalcData::AssignOrI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, std::bit_or());
}

COleVariant TCalcData::AssignXorI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, std::bit_xor());
}

COleVariant TCalcData::AssignShlI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, ShiftLeft);
}

COleVariant TCalcData::AssignShrI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, ShiftRight);
}

COleVariant TCalcData::AssignAddI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, Add);
}

COleVariant TCalcData::AssignSubtractI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, Subtract);
}

COleVariant TCalcData::AssignMultiplyI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, Multiply);
}

COleVariant TCalcData::AssignDivideI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, Divide);
}

COleVariant TCalcData::AssignModuloI(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<int>(args, Remainder);
}

COleVariant TCalcData::NegateF(const COleVariant* args, int)
{
    return -GetF(args[0]);
}

COleVariant TCalcData::AddF(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<double>(args, count, 0, std::plus());
}

COleVariant TCalcData::SubtractF(const COleVariant* args, int count)
{
    TestFFF(args, count);
    return GetF(args[0]) - GetF(args[1]);
}

COleVariant TCalcData::MultiplyF(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Fold<double>(args, count, 1, std::multiplies());
}

COleVariant TCalcData::DivideF(const COleVariant* args, int count)
{
    TestFFF(args, count);
    return GetF(args[0]) / GetF(args[1]);
}

COleVariant TCalcData::ModuloF(const COleVariant* args, int count)
{
    TestFFF(args, count);
    return FlooredRemainder(GetF(args[0]), GetF(args[1]));
}

COleVariant TCalcData::PowerF(const COleVariant* args, int count)
{
    TestFFF(args, count);
    return Power(GetF(args[0]), GetF(args[1]));
}

COleVariant TCalcData::AbsF(const COleVariant* args, int)
{
    return std::fabs(GetF(args[0]));
}

COleVariant TCalcData::MaxF(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Best<double>(args, count, std::greater());
}

COleVariant TCalcData::MinF(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return Best<double>(args, count, std::less());
}

COleVariant TCalcData::IsNanF(const COleVariant* args, int)
{
    return CorvuMath::IsNan(GetF(args[0]));
}

COleVariant TCalcData::SqrtF(const COleVariant* args, int)
{
    return std::sqrt(GetF(args[0]));
}

COleVariant TCalcData::ExpF(const COleVariant* args, int)
{
    return std::exp(GetF(args[0]));
}

COleVariant TCalcData::FloorF(const COleVariant* args, int count)
{
    const double unit = RoundingUnit(args, count);
    return unit * std::floor(GetF(args[0]) / unit);
}

COleVariant TCalcData::CeilF(const COleVariant* args, int count)
{
    const double unit = RoundingUnit(args, count);
    return unit * std::ceil(GetF(args[0]) / unit);
}

COleVariant TCalcData::RoundF(const COleVariant* args, int count)
{
    const double unit = RoundingUnit(args, count);
    return unit * RoundHalfUp(GetF(args[0]) / unit);
}

COleVariant TCalcData::LogF(const COleVariant* args, int count)
{
    const double natural = std::log(GetF(args[0]));
    return count > 1 ? natural / std::log(GetF(args[1])) : natural;
}

COleVariant TCalcData::IntF(const COleVariant* args, int)
{
    const double value = GetF(args[0]);
    if (CorvuMath::IsNan(value))
        ThrowLibMessage(IDS_LIB_NAN_TO_INT);
    return CorvuPrivate::CheckedInt(RoundHalfUp(value));
}

COleVariant TCalcData::AssignF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, Second<double>);
}

COleVariant TCalcData::AssignAddF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, std::plus());
}

COleVariant TCalcData::AssignSubtractF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, std::minus());
}

COleVariant TCalcData::AssignMultiplyF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, std::multiplies());
}

COleVariant TCalcData::AssignDivideF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, std::divides());
}

COleVariant TCalcData::AssignModuloF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, FlooredRemainder);
}

COleVariant TCalcData::AssignPowerF(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    return Update<double>(args, Power);
}

} // namespace CorvuCalc
