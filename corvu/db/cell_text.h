#pragma once

#include "platform/byte_array.h"
#include "platform/date_time.h"

#include <optional>
#include <string_view>

// The text forms of cells. Whatever is written here reads back as the very same value, in any locale. The
// readers allow white space around the value and nothing else.
namespace CorvuPrivate {

std::optional<int> ParseInteger(const CString& text);

/// The fewest digits that do; an exponent only for very large and very small values. The values that are
/// no numbers are "NaN", "Infinity" and "-Infinity", which ParseReal refuses.
CString FormatReal(double value);
/// With at most 12 decimals, unless that would lose digits.
CString FormatSmallReal(float value);
std::optional<double> ParseReal(const CString& text);

/// "2008-03-07 14:05:09"
CString FormatDate(const COleDateTime& date);
/// The time, or its seconds, may be missing, "T" may stand for the blank, and a fraction is dropped.
std::optional<COleDateTime> ParseDate(const CString& text);

/// Two upper-case digits a byte.
CString FormatHex(std::string_view bytes);
/// Reads up to the first character that is no digit. In a text of odd length the first digit is a byte.
CByteArray ParseHex(const CString& text);

} // namespace CorvuPrivate
