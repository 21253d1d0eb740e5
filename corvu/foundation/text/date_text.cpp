#include "corvu/foundation/text/date_text.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_parser.h"
#include "corvu/res/foundation_texts.h"

#include <array>
#include <cstdlib>
#include <ctime>

namespace Corvu {

namespace {

enum EField { kMonth, kDay, kYear, kHour, kMinute, kSecond, kFieldCount };
using TFields = std::array<int, kFieldCount>;

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;
constexpr int kTmBaseYear = 1900;
/// No date has a longer field, and sums of these cannot overflow.
constexpr int kMaxFieldDigits = 9;

[[noreturn]] void ThrowBadDate()
{
    CorvuPrivate::ThrowLibMessage(IDS_LIB_DATE_FORMAT);
}

/// Reads fields until the text departs from the form, and returns how many it read.
int ScanFields(const char* text, TFields& fields)
{
    constexpr std::array<const char*, kFieldCount> kSeparatorBefore = {"", "/", "/", "", ":", ":"};
    CorvuIO::TStringParser parser(text);
    int count = 0;
    for (; count < kFieldCount && parser.TestSymbol(kSeparatorBefore[count]); ++count) {
        parser.EatSpace();
        const int sign = !parser.TestSymbol("+") && parser.TestSymbol("-") ? -1 : 1;
        const CString digits = parser.FindFirstNot("0123456789");
        if (digits.IsEmpty())
            break;
        if (digits.GetLength() > kMaxFieldDigits)
            ThrowBadDate();
        fields[count] = sign * std::atoi(digits);
    }
    return count;
}

int ExpandYear(int year)
{
    if (year >= 100)
        return year;
    return year + (year < 50 ? 2000 : 1900);
}

/// The same local time with every field in its range.
TFields Normalize(const TFields& fields)
{
    std::tm time{};
    time.tm_mon = fields[kMonth] - 1;
    time.tm_mday = fields[kDay];
    time.tm_year = fields[kYear] - kTmBaseYear;
    time.tm_hour = fields[kHour];
    time.tm_min = fields[kMinute];
    time.tm_sec = fields[kSecond];
    time.tm_isdst = -1;
    // Only a success sets the weekday; the result -1 can also be a time.
    time.tm_wday = -1;
    std::mktime(&time);

    const int year = time.tm_year + kTmBaseYear;
    if (time.tm_wday < 0 || year < kFirstYear || year > kLastYear)
        ThrowBadDate();
    return {time.tm_mon + 1, time.tm_mday, year, time.tm_hour, time.tm_min, time.tm_sec};
}

} // namespace

COleDateTime StrToTime(const char* text, bool strict)
{
    TFields given{};
    const int lastField = ScanFields(text, given) - 1;
    if ((lastField != kYear && lastField < kMinute) || given[kYear] < 0)
        ThrowBadDate();
    given[kYear] = ExpandYear(given[kYear]);

    const TFields time = Normalize(given);
    if (strict && time != given)
        ThrowBadDate();
    return COleDateTime(time[kYear], time[kMonth], time[kDay], time[kHour], time[kMinute], time[kSecond]);
}

CString TimeToStr(const COleDateTime& time)
{
    return time == odtZero ? CString() : time.Format("%m/%d/%Y %H:%M:%S");
}

} // namespace Corvu
