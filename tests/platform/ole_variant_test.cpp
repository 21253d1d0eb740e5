#include "platform/ole_variant.h"

#include "platform/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

CString TextAs(COleVariant value, TVarType type)
{
    const TVarType before = value.GetType();
    try {
        value.ChangeType(type);
    } catch (const COleException&) {
        EXPECT_EQ(value.GetType(), before);
        return "fails";
    }
    EXPECT_EQ(value.GetType(), type);
    return value.ToText().ToNarrow();
}

TEST(OleVariant, ChangesItsType)
{
    const struct
    {
        COleVariant value;
        TVarType type;
        const char* text;
    } cases[] = {
        {2.5, VT_I4, "2"},
        {3.5, VT_I4, "4"},
        {" -2147483648.5\t", VT_I4, "-2147483648"},
        {"2147483647.5", VT_I4, "fails"},
        {"+.5e1", VT_I2, "5"},
        {256, VT_UI1, "fails"},
        {0x1p63, VT_I8, "fails"},
        {std::nan(""), VT_I4, "fails"},
        {"", VT_R8, "fails"},
        {"1e", VT_R8, "fails"},
        {"inf", VT_R8, "fails"},
        {"1e999", VT_R8, "fails"},
        {1.5e-7, VT_BSTR, "1.5E-07"},
        {true, VT_BSTR, "1"},
        {std::int64_t{1} << 62, VT_BSTR, "4611686018427387904"},
        {{}, VT_R8, "0"},
        {COleSafeArray(VT_I4, 1), VT_BSTR, "fails"},
    };
    for (const auto& [value, type, text] : cases)
        EXPECT_EQ(TextAs(value, type), text);
}

TEST(OleVariant, CopiesValuesDeeplyAndReferencesShallowly)
{
    COleVariant array = COleSafeArray(VT_BSTR, 2);
    const COleVariant element = array.MakeReference().MakeElementReference(1);
    element.GetTarget<COleString>().Append(u"a");

    const COleVariant arrayCopy = array;
    COleVariant elementCopy = element;
    elementCopy.GetTarget<COleString>().Append(u"b");
    EXPECT_EQ(element.ToText().ToNarrow(), "ab");
    EXPECT_EQ(arrayCopy.MakeElementReference(1).ToText().ToNarrow(), "a");

    elementCopy.ChangeType(VT_BSTR);
    array.MakeVariantReference().GetTargetVariant() = 1;
    EXPECT_EQ(array.Get<int>(), 1);
    EXPECT_EQ(elementCopy.ToText().ToNarrow(), "ab");
}

TEST(OleVariant, RefusesAnAccessOfTheWrongKind)
{
    COleVariant number = 1, empty;
    EXPECT_THROW(number.GetTarget<int>(), CInvalidArgException);
    EXPECT_THROW(number.MakeReference().Get<double>(), CInvalidArgException);
    EXPECT_THROW(number.GetArray(), CInvalidArgException);
    EXPECT_THROW(empty.MakeReference().GetPlainValue(), CInvalidArgException);
}

TEST(DecimalText, TellsOverflowFromUnderflow)
{
    const std::string zeros(400, '0');
    for (const std::string& huge : {"1" + zeros, "1" + zeros + "e-5", "0.1e1" + zeros})
        EXPECT_TRUE(std::isinf(DecimalNumberValue(huge)));
    for (const std::string& tiny : {"." + zeros + "1", "0." + zeros + "1e5", "10e-1" + zeros})
        EXPECT_EQ(DecimalNumberValue(tiny), 0);
}

} // namespace
