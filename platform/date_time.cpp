#include "platform/date_time.h"

#include <chrono>
#include <cmath>
#include <initializer_list>

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kSecondsFromDayZeroTo1970 = 25569 * kSecondsPerDay;

struct TPatternField
{
    char letter;
    std::int64_t value;
    std::size_t digits;
};

CString FillPattern(const char* pattern, std::initializer_list<TPatternField> fields)
{
    std::string text;
    for (const char* at = pattern; *at; ++at) {
        if (*at != '%' || !at[1]) {
            text += *at;
            continue;
        }
        ++at;
        std::string filled = *at == '%' ? "%" : std::string(at - 1, 2);
        for (const TPatternField& field : fields) {
            if (field.letter != *at)
                continue;
            filled = std::to_string(field.value);
            if (filled.size() < field.digits)
                filled.insert(0, field.digits - filled.size(), '0');
        }
        text += filled;
    }
    return text;
}

} // namespace

COleDateTimeSpan::COleDateTimeSpan(int days, int hours, int minutes, double seconds)
    : m_days(days + (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay)
{}

double COleDateTimeSpan::GetTotalSeconds() const
{
    return m_days * kSecondsPerDay;
}

CString COleDateTimeSpan::Format(const char* pattern) const
{
    const std::int64_t seconds = std::llround(GetTotalSeconds());
    return FillPattern(pattern, {{'D', seconds / kSecondsPerDay, 1},
                                 {'H', seconds / 3600 % 24, 2},
                                 {'M', seconds / 60 % 60, 2},
                                 {'S', seconds % 60, 2}});
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) : m_status(invalid)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 100, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return;

    const std::int64_t daysSince1970 = std::chrono::sys_days(date).time_since_epoch().count();
    m_seconds =
        kSecondsFromDayZeroTo1970 + daysSince1970 * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    m_status = valid;
}

COleDateTime COleDateTime::FromCalendarTime(std::time_t time)
{
    std::tm local = {};
    if (!localtime_r(&time, &local))
        return {0, 0, 0, 0, 0, 0};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

COleDateTime COleDateTime::GetCurrentTime()
{
    return FromCalendarTime(std::time(nullptr));
}

std::time_t COleDateTime::ToCalendarTime() const
{
    std::tm fields = Fields();
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

CString COleDateTime::Format(const char* pattern) const
{
    if (m_status != valid)
        return {};
    return FillPattern(pattern, {{'Y', GetYear(), 4},
                                 {'m', GetMonth(), 2},
                                 {'d', GetDay(), 2},
                                 {'H', GetHour(), 2},
                                 {'M', GetMinute(), 2},
                                 {'S', GetSecond(), 2}});
}

std::tm COleDateTime::Fields() const
{
    const std::time_t time = m_seconds - kSecondsFromDayZeroTo1970;
    std::tm fields = {};
    gmtime_r(&time, &fields);
    return fields;
}
