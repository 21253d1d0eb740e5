#pragma once

#include "platform/cstring.h"
#include "platform/date_time.h"

namespace Corvu {

/// Day 0 of the date numbering: 30 December 1899, 00:00:00.
inline constexpr COleDateTime odtZero;
inline constexpr COleDateTimeSpan odtsZero;

/// Reads "month/day/year [hour:minute[:second]]" as a local time; two-digit years mean 1950 to 2049.
/// Throws CExcMessage for another form or a date before 1970. Fields out of range (31 April) are carried
/// over, or refused when strict.
COleDateTime StrToTime(const char* text, bool strict);

/// "03/07/2008 14:05:09"; empty for a date that is not valid and for odtZero.
CString TimeToStr(const COleDateTime& time);

} // namespace Corvu
