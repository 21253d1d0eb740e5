#pragma once

#include "platform/cstring.h"

#include <compare>
#include <cstdint>
#include <ctime>

/// A length of time in days.
class COleDateTimeSpan
{
public:
    constexpr COleDateTimeSpan() = default;
    COleDateTimeSpan(int days, int hours, int minutes, double seconds);

    double GetTotalSeconds() const;

    /// Rounds to whole seconds and fills in %D (days), %H, %M, %S and %%.
    CString Format(const char* pattern) const;

private:
    double m_days = 0;
};

/// A local date and time of the years 100 to 9999, to the second.
class COleDateTime
{
public:
    enum EStatus { valid, invalid };

    /// Day 0 of the numbering: 30 December 1899, 00:00:00.
    constexpr COleDateTime() = default;
    /// Invalid when there is no such date or time.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    static COleDateTime FromCalendarTime(std::time_t time);
    static COleDateTime GetCurrentTime();

    EStatus GetStatus() const { return m_status; }

    int GetYear() const { return Fields().tm_year + 1900; }
    int GetMonth() const { return Fields().tm_mon + 1; }
    int GetDay() const { return Fields().tm_mday; }
    int GetHour() const { return Fields().tm_hour; }
    int GetMinute() const { return Fields().tm_min; }
    int GetSecond() const { return Fields().tm_sec; }
    /// Seconds since day 0; negative before it.
    std::int64_t GetTotalSeconds() const { return m_seconds; }
    std::time_t ToCalendarTime() const;

    /// Fills in %Y, %m, %d, %H, %M, %S and %%. A date that is not valid gives no text.
    CString Format(const char* pattern) const;

    auto operator<=>(const COleDateTime&) const = default;

private:
    std::tm Fields() const;

    std::int64_t m_seconds = 0;
    EStatus m_status = valid;
};
