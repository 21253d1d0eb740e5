#include "platform/ole_variant.h"

#include "platform/decimal_text.h"
#include "platform/text_codec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kSignificantDigits = 15;

template <class... Arguments>
COleString NumberText(Arguments... arguments)
{
    constexpr int kRoom = 32;
    char narrow[kRoom];
    char16_t wide[kRoom];
    const std::size_t length = std::to_chars(narrow, narrow + kRoom, arguments...).ptr - narrow;
    for (std::size_t i = 0; i < length; ++i)
        wide[i] = Ascii::ToUpper(narrow[i]);
    return COleString({wide, length});
}

COleString RealText(double value)
{
    if (!std::isfinite(value))
        return COleString(u"?");
    return NumberText(value == 0 ? 0.0 : value, std::chars_format::general, kSignificantDigits);
}

double ReadNumber(const COleString& wide)
{
    CString text = wide.ToNarrow();
    std::string_view number = text.Trim().View();
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+'))
        number.remove_prefix(1);
    if (number.empty() || DecimalNumberSize(number) != std::ssize(number))
        throw COleException();

    const double value = DecimalNumberValue(number);
    if (std::isinf(value))
        throw COleException();
    return negative ? -value : value;
}

double ToReal(const COleVariant& plain)
{
    switch (plain.GetType()) {
    case VT_EMPTY:
        return 0;
    case VT_UI1:
        return plain.Get<std::uint8_t>();
    case VT_I2:
        return plain.Get<std::int16_t>();
    case VT_I4:
        return plain.Get<int>();
    case VT_I8:
        return static_cast<double>(plain.Get<std::int64_t>());
    case VT_R8:
        return plain.Get<double>();
    case VT_BSTR:
        return ReadNumber(plain.Get<COleString>());
    default:
        throw COleException();
    }
}

template <class Integer>
Integer ToInteger(const COleVariant& plain)
{
    using TLimits = std::numeric_limits<Integer>;
    const double value = std::nearbyint(ToReal(plain));
    const bool fits =
        value >= static_cast<double>(TLimits::min()) && value < std::ldexp(1.0, TLimits::digits);
    if (!fits)
        throw COleException();
    return static_cast<Integer>(value);
}

COleVariant Convert(COleVariant plain, TVarType type)
{
    if (plain.GetType() == type)
        return plain;
    switch (type) {
    case VT_EMPTY:
        return {};
    case VT_UI1:
        return ToInteger<std::uint8_t>(plain);
    case VT_I2:
        return ToInteger<std::int16_t>(plain);
    case VT_I4:
        return ToInteger<int>(plain);
    case VT_I8:
        return ToInteger<std::int64_t>(plain);
    case VT_R8:
        return ToReal(plain);
    case VT_BSTR:
        return plain.ToText();
    default:
        throw COleException();
    }
}

} // namespace

COleVariant::COleVariant(const char* text) : COleVariant(COleString(Widen(text).View())) {}

COleVariant COleVariant::MakeElementReference(int index) const
{
    const COleSafeArray& array = GetArray();
    return {array.GetElementType(), array.GetElementAddress(index)};
}

const COleSafeArray& COleVariant::GetArray() const
{
    if (!(m_type & VT_ARRAY))
        AfxThrowInvalidArgException();
    return IsReference() ? *static_cast<const COleSafeArray*>(GetTargetAddress(m_type)) : m_array;
}

COleVariant COleVariant::GetPlainValue() const
{
    if (!IsReference())
        return *this;
    switch (GetValueType()) {
    case VT_UI1:
        return Get<std::uint8_t>();
    case VT_I2:
        return Get<std::int16_t>();
    case VT_I4:
        return Get<int>();
    case VT_I8:
        return Get<std::int64_t>();
    case VT_R8:
        return Get<double>();
    case VT_BSTR:
        return Get<COleString>();
    case VT_VARIANT:
        return GetTargetVariant().GetPlainValue();
    default:
        return GetArray();
    }
}

COleString COleVariant::ToText() const
{
    COleVariant plain = GetPlainValue();
    switch (plain.m_type) {
    case VT_EMPTY:
        return {};
    case VT_BSTR:
        return std::move(plain.m_string);
    case VT_R8:
        return RealText(plain.Get<double>());
    case VT_I8:
        return NumberText(plain.Get<std::int64_t>());
    default:
        return NumberText(ToInteger<int>(plain));
    }
}

void COleVariant::ChangeType(TVarType type)
{
    if (m_type != type || IsReference())
        *this = Convert(GetPlainValue(), type);
}

void COleVariant::CopyMemoryOf(const COleVariant& other)
{
    if (m_type == VT_BSTR)
        std::construct_at(&m_string, other.m_string);
    else
        std::construct_at(&m_array, other.m_array);
}

void COleVariant::TakeMemoryOf(COleVariant& other) noexcept
{
    if (m_type == VT_BSTR)
        std::construct_at(&m_string, std::move(other.m_string));
    else
        std::construct_at(&m_array, std::move(other.m_array));
}

void COleVariant::FreeMemory() noexcept
{
    if (m_type == VT_BSTR)
        std::destroy_at(&m_string);
    else
        std::destroy_at(&m_array);
    m_plain = {};
}
