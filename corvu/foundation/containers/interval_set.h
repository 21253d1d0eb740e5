#pragma once

#include "platform/array.h"

#include <limits>

namespace CorvuIO {
class TStringBufferA;
}

namespace Corvu {

/// A set of values, kept as ascending closed intervals that do not overlap.
/// It exists for the value types of the concrete classes below.
template <class T>
class TIntervalSet
{
public:
    struct TPair
    {
        T lower;
        T upper;

        bool operator==(const TPair&) const = default;
    };

    TIntervalSet(const TIntervalSet&) = default;
    TIntervalSet& operator=(const TIntervalSet&) = default;
    virtual ~TIntervalSet() = default;

    void Add(T value) { ProtectedAdd(value, value); }
    /// Adds nothing when upper is below lower.
    void Add(T lower, T upper) { ProtectedAdd(lower, upper); }
    void Union(const TIntervalSet& other);
    void Intersect(const TIntervalSet& other);

    bool Contains(T value) const;
    bool IsEmpty() const { return m_pairs.IsEmpty(); }
    /// The number of intervals.
    int GetCount() const { return m_pairs.GetSize(); }
    const TPair& GetPair(int index) const { return m_pairs[index]; }

    /// The universes are not compared.
    bool operator==(const TIntervalSet& other) const { return m_pairs == other.m_pairs; }

    /// Such as "-inf - 4; 8 - 9", or "empty".
    virtual CString ToString() const;

protected:
    /// The run of intervals that share values with a given one, and the span that all of them cover with it.
    struct TOverlap
    {
        int index;
        int count;
        TPair hull;
    };

    TIntervalSet(T smallest, T largest) : m_smallest(smallest), m_largest(largest) {}

    virtual void ValToString(T value, CorvuIO::TStringBufferA& text) const = 0;
    virtual void ProtectedAdd(T lower, T upper) { SimpleAdd(lower, upper); }

    /// Merges the interval with those it overlaps. Returns its index, or -1 when it is empty.
    int SimpleAdd(T lower, T upper);
    /// The interval that holds the value (found is set) or the first above it, counted from start.
    int Find(T value, int start, bool& found) const;
    TOverlap FindOverlap(T lower, T upper) const;

    T m_smallest;
    T m_largest;
    CArray<TPair> m_pairs;

private:
    void AppendEnd(T value, CorvuIO::TStringBufferA& text) const;
};

/// A set over all values of an integer type. Intervals that touch are merged.
template <class T>
class TCardIntervalSet : public TIntervalSet<T>
{
public:
    void Remove(T value) { ProtectedRemove(value, value); }
    void Remove(T lower, T upper) { ProtectedRemove(lower, upper); }
    /// Replaces the set by its complement.
    void Invert();

protected:
    TCardIntervalSet() : TIntervalSet<T>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()) {}

    void ProtectedAdd(T lower, T upper) override;
    virtual void ProtectedRemove(T lower, T upper);

private:
    /// Joins the interval to the one before it, if they touch.
    void MergeWithPrevious(int index);
};

class TDblIntervalSet : public TIntervalSet<double>
{
public:
    TDblIntervalSet()
        : TIntervalSet(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max())
    {}

protected:
    void ValToString(double value, CorvuIO::TStringBufferA& text) const override;
};

class TCharIntervalSet : public TCardIntervalSet<signed char>
{
protected:
    void ValToString(signed char value, CorvuIO::TStringBufferA& text) const override;
};

class TWCharIntervalSet : public TCardIntervalSet<char16_t>
{
protected:
    void ValToString(char16_t value, CorvuIO::TStringBufferA& text) const override;
};

class TIntIntervalSet : public TCardIntervalSet<int>
{
protected:
    void ValToString(int value, CorvuIO::TStringBufferA& text) const override;
};

class TUintIntervalSet : public TCardIntervalSet<unsigned>
{
protected:
    void ValToString(unsigned value, CorvuIO::TStringBufferA& text) const override;
};

} // namespace Corvu
