// The operations on arrays.

#include "corvu/calc/calc_data.h"

#include "corvu/calc/range_errors.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/calc_texts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <functional>
#include <span>

namespace CorvuCalc {

namespace {

using TValues = std::span<const COleVariant>;

template <class T, class Read>
void Fill(COleSafeArray& array, TValues values, Read read)
{
    std::transform(values.begin(), values.end(), array.GetElements<T>().begin(), read);
}

COleSafeArray MakeArray(int dimension, TValues values)
{
    const COleVariant& first = values.front();
    COleSafeArray array(first.GetValueType(), std::max(dimension, static_cast<int>(values.size())));
    switch (array.GetElementType()) {
    case VT_UI1:
        Fill<std::uint8_t>(array, values, TCalcData::GetB);
        break;
    case VT_I4:
        Fill<int>(array, values, TCalcData::GetI);
        break;
    case VT_R8:
        Fill<double>(array, values, TCalcData::GetF);
        break;
    case VT_BSTR:
        Fill<COleString>(array, values, [](const COleVariant& value) { return value.Get<COleString>(); });
        break;
    default:
        // Such a reference leads to no value of the language.
        if (first.IsReference())
            AfxThrowInvalidArgException();
    }
    return array;
}

/// Starts from the first element and tries the others from the last one down.
template <class T, class Beats>
T BestElement(const COleVariant& array, Beats beats)
{
    const std::span<T> elements = array.GetArray().GetElements<T>();
    if (elements.empty())
        AfxThrowInvalidArgException();
    T best = elements.front();
    for (std::size_t i = elements.size() - 1; i > 0; --i) {
        if (beats(elements[i], best))
            best = elements[i];
    }
    return best;
}

} // namespace

COleVariant TCalcData::InitializeA(const COleVariant* args, int count)
{
    TestArrInitArg(args, count);
    constexpr int kFirstValue = 2;
    if (count <= kFirstValue)
        AfxThrowInvalidArgException();

    COleVariant& variable = args[0].GetTargetVariant();
    variable = CorvuPrivate::WithMemoryMessage(
        [&] { return MakeArray(GetI(args[1]), TValues(args + kFirstValue, args + count)); });
    return CreateRef(variable);
}

COleVariant TCalcData::SubscriptA(const COleVariant* args, int)
{
    const int index = GetI(args[1]);
    const int length = args[0].GetArray().GetCount();
    if (index < 0 || index >= length)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_SUBSCRIPT_OUT_OF_RANGE);
    return args[0].MakeElementReference(index);
}

COleVariant TCalcData::LengthA(const COleVariant* args, int)
{
    return args[0].GetArray().GetCount();
}

COleVariant TCalcData::MaxAF(const COleVariant* args, int)
{
    return BestElement<double>(args[0], std::greater());
}

COleVariant TCalcData::MinAF(const COleVariant* args, int)
{
    return BestElement<double>(args[0], std::less());
}

COleVariant TCalcData::MaxAI(const COleVariant* args, int)
{
    return BestElement<int>(args[0], std::greater());
}

COleVariant TCalcData::MinAI(const COleVariant* args, int)
{
    return BestElement<int>(args[0], std::less());
}

template <class T, class Format>
int TCalcData::PrintArray(const COleVariant& array, std::u16string_view separator, Format format)
{
    COleString line;
    int printed = 0;
    for (const T& element : array.GetArray().GetElements<T>()) {
        if (printed++ > 0)
            line.Append(separator);
        line.Append(format(element).View());
    }
    ProtectedPrint(line.ToNarrow());
    return printed;
}

COleVariant TCalcData::PrintAB(const COleVariant* args, int)
{
    return PrintArray<std::uint8_t>(args[0], u"", [](bool value) { return CStringW(value ? u"1" : u"0"); });
}

COleVariant TCalcData::PrintAI(const COleVariant* args, int)
{
    return PrintArray<int>(args[0], u" ", [](int value) { return Widen(Corvu::IntToStr(value)); });
}

COleVariant TCalcData::PrintAF(const COleVariant* args, int)
{
    return PrintArray<double>(
        args[0], u" ", [](double value) { return Widen(Corvu::DoubleToStr(value, kPrintedDecimals)); });
}

COleVariant TCalcData::PrintAS(const COleVariant* args, int)
{
    return PrintArray<COleString>(args[0], u" ", std::identity());
}

} // namespace CorvuCalc
