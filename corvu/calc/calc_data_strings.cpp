// The operations that take or make strings.

#include "corvu/calc/calc_data.h"

#include "corvu/calc/range_errors.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/foundation/text/undefined.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

namespace CorvuCalc {

using CorvuPrivate::WithMemoryMessage;
using TText = std::u16string_view;

namespace {

constexpr int kPercentDecimals = 2;

/// The thread's buffer for number texts, emptied.
CorvuIO::TStringBufferW& NumberBuffer()
{
    thread_local CorvuIO::TStringBufferW* slot = nullptr;
    return CorvuThread::StaticStringBufferStorageW.Acquire(slot);
}

std::size_t CutTo(TText text, int count)
{
    return std::min<std::size_t>(std::max(count, 0), text.size());
}

/// The printf conversion for an int, such as "%-5d", that the text begins with.
TText IntConversionAt(TText text)
{
    constexpr TText kDigits = u"0123456789";
    std::size_t end = text.find_first_not_of(kDigits, text.find_first_not_of(u"-+ #0", 1));
    if (end < text.size() && text[end] == u'.')
        end = text.find_first_not_of(kDigits, end + 1);
    if (end >= text.size() || TText(u"diouxXc").find(text[end]) == TText::npos)
        AfxThrowInvalidArgException();
    return text.substr(0, end + 1);
}

CStringW ApplyConversion(TText conversion, int value)
{
    const std::string format(conversion.begin(), conversion.end());
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    if (length < 0)
        AfxThrowInvalidArgException();
    std::string text(length, '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
    return Widen(text);
}

COleString FormatInt(int value, TText format)
{
    COleString text;
    int conversions = 0;
    while (!format.empty()) {
        if (format.starts_with(u"%%")) {
            text.Append(u"%");
            format.remove_prefix(2);
        } else if (format.starts_with(u'%')) {
            const TText conversion = IntConversionAt(format);
            text.Append(ApplyConversion(conversion, value).View());
            format.remove_prefix(conversion.size());
            ++conversions;
        } else {
            text.Append(format.substr(0, 1));
            format.remove_prefix(1);
        }
    }
    if (conversions != 1)
        AfxThrowInvalidArgException();
    return text;
}

/// The string operand as a number of the fallback's type.
COleVariant ToNumber(const COleVariant& operand, const COleVariant& fallback)
{
    COleVariant value = operand.Get<COleString>();
    try {
        value.ChangeType(fallback.GetType());
        return value;
    } catch (const COleException&) {
        return fallback;
    }
}

} // namespace

COleVariant TCalcData::StringB(const COleVariant* args, int)
{
    return B2S(GetB(args[0]));
}

COleVariant TCalcData::StringI(const COleVariant* args, int count)
{
    if (count > 1)
        return FormatInt(GetI(args[0]), GetS(args[1]));
    auto& text = NumberBuffer();
    text.AppendInt(GetI(args[0]));
    return COleString(text.GetString());
}

COleVariant TCalcData::StringF(const COleVariant* args, int)
{
    auto& text = NumberBuffer();
    text.AppendDouble(GetF(args[0]), kPrintedDecimals);
    return COleString(text.GetString());
}

COleVariant TCalcData::StringPercentF(const COleVariant* args, int)
{
    auto& text = NumberBuffer();
    text.AppendPercent(GetF(args[0]), kPercentDecimals);
    return COleString(text.GetString());
}

COleVariant TCalcData::AddS(const COleVariant* args, int count)
{
    TestManyArg(args, count);
    return WithMemoryMessage([&] {
        COleString text;
        for (const COleVariant& operand : std::span(args, count))
            text.Append(GetS(operand));
        return text;
    });
}

COleVariant TCalcData::LengthS(const COleVariant* args, int)
{
    return static_cast<int>(GetS(args[0]).size());
}

COleVariant TCalcData::LeftS(const COleVariant* args, int)
{
    const TText text = GetS(args[0]);
    return COleString(text.substr(0, CutTo(text, GetI(args[1]))));
}

COleVariant TCalcData::RightS(const COleVariant* args, int)
{
    const TText text = GetS(args[0]);
    return COleString(text.substr(text.size() - CutTo(text, GetI(args[1]))));
}

COleVariant TCalcData::MidS(const COleVariant* args, int count)
{
    const TText text = GetS(args[0]);
    const TText rest = text.substr(CutTo(text, GetI(args[1])));
    return COleString(count > 2 ? rest.substr(0, CutTo(rest, GetI(args[2]))) : rest);
}

COleVariant TCalcData::ExtractS(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    COleString& variable = args[0].GetTarget<COleString>();
    const TText text = variable.View();
    const TText separator = GetS(args[1]);

    const std::size_t found = text.find(separator);
    COleString head(text.substr(0, found));
    variable = found == TText::npos ? COleString() : COleString(text.substr(found + separator.size()));
    return head;
}

COleVariant TCalcData::IntS(const COleVariant* args, int)
{
    return ToNumber(args[0], -1);
}

COleVariant TCalcData::DoubleS(const COleVariant* args, int)
{
    return ToNumber(args[0], CorvuMath::Nan);
}

COleVariant TCalcData::AssignS(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    WithMemoryMessage([&] { args[0].GetTarget<COleString>() = args[1].Get<COleString>(); });
    return args[0];
}

COleVariant TCalcData::AssignAddS(const COleVariant* args, int count)
{
    TestAssignArg(args, count);
    WithMemoryMessage([&] { args[0].GetTarget<COleString>().Append(GetS(args[1])); });
    return args[0];
}

} // namespace CorvuCalc
