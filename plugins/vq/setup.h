#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace Vq {

/// Values by status. Any character is a valid status; the capital letters take the least room.
template <class T>
class TStatusMap
{
public:
    /// Null when the status has no value.
    const T* Find(char status) const
    {
        const std::size_t index = IndexOf(status);
        return index < m_values.size() && m_values[index] ? &*m_values[index] : nullptr;
    }

    /// The status's value, which starts as `initial` when there was none.
    T& FindOrAdd(char status, const T& initial)
    {
        const std::size_t index = IndexOf(status);
        if (index >= m_values.size())
            m_values.resize(index + 1);
        if (!m_values[index])
            m_values[index] = initial;
        return *m_values[index];
    }

private:
    static std::size_t IndexOf(char status) { return static_cast<unsigned char>(status - 'A'); }

    std::vector<std::optional<T>> m_values;
};

/// The setup times that lead away from one status.
class TSetupString
{
public:
    explicit TSetupString(double defaultTime) : m_defaultTime(defaultTime) {}

    /// Adds an entry unless there is one for the status, and returns the entry's time.
    double& Add(char to, double time) { return m_times.FindOrAdd(to, time); }

    double Time(char to) const
    {
        const double* time = m_times.Find(to);
        return time ? *time : m_defaultTime;
    }

private:
    TStatusMap<double> m_times;
    double m_defaultTime;
};

/// A machine's setup times; a pair of statuses that was never set takes the default time.
class TSetup
{
public:
    explicit TSetup(double defaultTime = 0) : m_defaultTime(defaultTime) {}

    void Set(char from, char to, double time)
    {
        m_rows.FindOrAdd(from, TSetupString(m_defaultTime)).Add(to, time) = time;
    }

    double Time(char from, char to) const
    {
        const TSetupString* row = m_rows.Find(from);
        return row ? row->Time(to) : m_defaultTime;
    }

private:
    TStatusMap<TSetupString> m_rows;
    double m_defaultTime;
};

} // namespace Vq
