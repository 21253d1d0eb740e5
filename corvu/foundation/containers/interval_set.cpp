#include "corvu/foundation/containers/interval_set.h"

#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/text/string_buffer.h"

#include <algorithm>

namespace Corvu {

template <class T>
void TIntervalSet<T>::Union(const TIntervalSet& other)
{
    if (&other != this)
        for (const TPair& pair : other.m_pairs)
            ProtectedAdd(pair.lower, pair.upper);
}

template <class T>
void TIntervalSet<T>::Intersect(const TIntervalSet& other)
{
    CArray<TPair> common;
    auto mine = m_pairs.begin();
    auto theirs = other.m_pairs.begin();
    while (mine != m_pairs.end() && theirs != other.m_pairs.end()) {
        const TPair overlap{std::max(mine->lower, theirs->lower), std::min(mine->upper, theirs->upper)};
        if (overlap.lower <= overlap.upper)
            common.Add(overlap);
        if (mine->upper < theirs->upper)
            ++mine;
        else
            ++theirs;
    }
    m_pairs = std::move(common);
}

template <class T>
bool TIntervalSet<T>::Contains(T value) const
{
    bool found = false;
    Find(value, 0, found);
    return found;
}

template <class T>
CString TIntervalSet<T>::ToString() const
{
    if (IsEmpty())
        return "empty";
    CorvuIO::TStringBufferA text;
    for (const TPair& pair : m_pairs) {
        if (&pair != m_pairs.GetData())
            text += "; ";
        AppendEnd(pair.lower, text);
        text += " - ";
        AppendEnd(pair.upper, text);
    }
    return text.ToString();
}

template <class T>
int TIntervalSet<T>::SimpleAdd(T lower, T upper)
{
    if (!(lower <= upper))
        return -1;
    const TOverlap overlap = FindOverlap(lower, upper);
    m_pairs.RemoveAt(overlap.index, overlap.count);
    m_pairs.InsertAt(overlap.index, overlap.hull);
    return overlap.index;
}

template <class T>
int TIntervalSet<T>::Find(T value, int start, bool& found) const
{
    const auto place = [](T key, const TPair& pair) {
        return key < pair.lower ? -1 : key <= pair.upper ? 0 : 1;
    };
    return BinarySearch(value, m_pairs.GetData() + start, GetCount() - start, place, found);
}

template <class T>
auto TIntervalSet<T>::FindOverlap(T lower, T upper) const -> TOverlap
{
    bool lowerInside = false;
    bool upperInside = false;
    const int first = Find(lower, 0, lowerInside);
    const int last = first + Find(upper, first, upperInside);
    return {first,
            last - first + upperInside,
            {lowerInside ? m_pairs[first].lower : lower, upperInside ? m_pairs[last].upper : upper}};
}

template <class T>
void TIntervalSet<T>::AppendEnd(T value, CorvuIO::TStringBufferA& text) const
{
    if (value == m_largest)
        text += "inf";
    else if (value == m_smallest && value != 0)
        text += "-inf";
    else
        ValToString(value, text);
}

template <class T>
void TCardIntervalSet<T>::Invert()
{
    const auto present = std::exchange(this->m_pairs, {{this->m_smallest, this->m_largest}});
    for (const auto& pair : present)
        ProtectedRemove(pair.lower, pair.upper);
}

template <class T>
void TCardIntervalSet<T>::ProtectedAdd(T lower, T upper)
{
    const int index = this->SimpleAdd(lower, upper);
    if (index < 0)
        return;
    MergeWithPrevious(index + 1);
    MergeWithPrevious(index);
}

template <class T>
void TCardIntervalSet<T>::ProtectedRemove(T lower, T upper)
{
    if (upper < lower)
        return;
    const auto [index, count, hull] = this->FindOverlap(lower, upper);
    this->m_pairs.RemoveAt(index, count);
    if (upper < hull.upper)
        this->m_pairs.InsertAt(index, {static_cast<T>(upper + 1), hull.upper});
    if (hull.lower < lower)
        this->m_pairs.InsertAt(index, {hull.lower, static_cast<T>(lower - 1)});
}

template <class T>
void TCardIntervalSet<T>::MergeWithPrevious(int index)
{
    auto& pairs = this->m_pairs;
    if (index < 1 || index >= pairs.GetSize() || pairs[index - 1].upper + 1 < pairs[index].lower)
        return;
    pairs[index - 1].upper = pairs[index].upper;
    pairs.RemoveAt(index);
}

template class TIntervalSet<double>;
template class TIntervalSet<signed char>;
template class TIntervalSet<char16_t>;
template class TIntervalSet<int>;
template class TIntervalSet<unsigned>;
template class TCardIntervalSet<signed char>;
template class TCardIntervalSet<char16_t>;
template class TCardIntervalSet<int>;
template class TCardIntervalSet<unsigned>;

void TDblIntervalSet::ValToString(double value, CorvuIO::TStringBufferA& text) const
{
    constexpr int kDecimals = 6;
    text.AppendDouble(value, kDecimals);
}

void TCharIntervalSet::ValToString(signed char value, CorvuIO::TStringBufferA& text) const
{
    text += static_cast<char>(value);
}

void TWCharIntervalSet::ValToString(char16_t value, CorvuIO::TStringBufferA& text) const
{
    text.Append(&value, 1);
}

void TIntIntervalSet::ValToString(int value, CorvuIO::TStringBufferA& text) const
{
    text.AppendInt(value);
}

void TUintIntervalSet::ValToString(unsigned value, CorvuIO::TStringBufferA& text) const
{
    text.AppendUint(value);
}

} // namespace Corvu
