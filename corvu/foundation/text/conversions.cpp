#include "corvu/foundation/text/conversions.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/foundation/text/string_spacer.h"

namespace Corvu {

using CorvuIO::TStringBufferA;
using CorvuIO::TStringSpacer;

namespace {

template <class Value, class Read>
Value ReadWholeText(const char* text, Read read, Value undefined)
{
    try {
        TStringSpacer reader(text);
        const Value value = (reader.*read)();
        reader.TestEofHard();
        return value;
    } catch (const CorvuThread::CExcBreak&) {
        throw;
    } catch (const CException&) {
        return undefined;
    }
}

/// The one scratch buffer that all number texts of a thread share.
TStringBufferA& NumberBuffer()
{
    thread_local TStringBufferA* slot = nullptr;
    return CorvuThread::StaticStringBufferStorageA.Acquire(slot);
}

template <class Append, class... Arguments>
CString NumberText(Append append, Arguments... arguments)
{
    TStringBufferA& buffer = NumberBuffer();
    (buffer.*append)(arguments...);
    return buffer.ToString();
}

} // namespace

int StrToInt(const char* text)
{
    return ReadWholeText(text, &TStringSpacer::ReadInt, CorvuMath::NanI);
}

unsigned StrToUint(const char* text)
{
    return ReadWholeText(text, &TStringSpacer::ReadUint, CorvuMath::NanUI);
}

unsigned StrToHex(const char* text)
{
    return ReadWholeText(text, &TStringSpacer::ReadHex, CorvuMath::NanUI);
}

double StrToDouble(const char* text)
{
    return ReadWholeText(text, &TStringSpacer::ReadDoubleNan, CorvuMath::Nan);
}

CString IntToStr(std::int64_t value)
{
    return NumberText(&TStringBufferA::AppendInt, value);
}

CString UintToStr(std::uint64_t value)
{
    return NumberText(&TStringBufferA::AppendUint, value);
}

CString HexToStr(unsigned value, int digits)
{
    return NumberText(&TStringBufferA::AppendHex, value, digits);
}

CString DoubleToStr(double value, int decimals, bool sign)
{
    return NumberText(&TStringBufferA::AppendDouble, value, decimals, sign);
}

CString DoubleToStrStrict(double value, int decimals, bool sign)
{
    return NumberText(&TStringBufferA::AppendDoubleStrict, value, decimals, sign);
}

CString PercentToStr(double value, int decimals, bool sign)
{
    return NumberText(&TStringBufferA::AppendPercent, value, decimals, sign);
}

CString PercentToStrStrict(double value, int decimals, bool sign)
{
    return NumberText(&TStringBufferA::AppendPercentStrict, value, decimals, sign);
}

const CString& BoolToPM(bool value)
{
    return value ? strPlus : strDash;
}

} // namespace Corvu
