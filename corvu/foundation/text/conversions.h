#pragma once

#include "corvu/foundation/text/undefined.h"
#include "platform/cstring.h"

#include <cstdint>

namespace Corvu {

// The whole text must be one number, with optional white space around it. Anything else gives the undefined
// value of the type (NanI, NanUI, Nan), never an exception.
int StrToInt(const char* text);
unsigned StrToUint(const char* text);
unsigned StrToHex(const char* text);
double StrToDouble(const char* text);

// The forms are those of TStringBufferGeneric::AppendInt and its kin.
CString IntToStr(std::int64_t value);
CString UintToStr(std::uint64_t value);
CString HexToStr(unsigned value, int digits);
CString DoubleToStr(double value, int decimals, bool sign = false);
CString DoubleToStrStrict(double value, int decimals, bool sign = false);
CString PercentToStr(double value, int decimals, bool sign = false);
CString PercentToStrStrict(double value, int decimals, bool sign = false);

/// "+" for true, "-" for false.
const CString& BoolToPM(bool value);

} // namespace Corvu
