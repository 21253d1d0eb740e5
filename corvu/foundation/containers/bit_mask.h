#pragma once

#include "corvu/foundation/containers/value_arrays.h"

#include <climits>
#include <cstdint>

namespace CorvuIO {
class TStringBufferA;
class TStringSpacer;
} // namespace CorvuIO

namespace Corvu {

enum class TLogicalFunction { And, AndNot, Or, Xor };

/// A set of the positions from a first to a last one, kept as bits. Intervals are closed; what lies
/// outside the bounds reads as clear and cannot be changed.
class TBitMask
{
public:
    TBitMask() = default;
    TBitMask(int first, int last) : m_first(first), m_last(last) {}

    int GetFirst() const { return m_first; }
    int GetLast() const { return m_last; }
    std::int64_t GetLength() const { return Offset(m_last) + 1; }
    /// Positions that stay inside keep their bits. A last below first counts as first.
    void SetBounds(int first, int last);

    void Clear() { m_words.RemoveAll(); }
    void SetBit(int position) { SetInterval(position, position); }
    void ClearBit(int position) { ClearInterval(position, position); }
    void InvertBit(int position) { InvertInterval(position, position); }
    void SetInterval(int from, int to) { Operation(from, to, TLogicalFunction::Or); }
    void ClearInterval(int from, int to) { Operation(from, to, TLogicalFunction::AndNot); }
    void InvertInterval(int from, int to) { Operation(from, to, TLogicalFunction::Xor); }

    /// Combines the mask with the set of the interval's positions.
    void Operation(int from, int to, TLogicalFunction function);
    /// Combines the masks bit by bit from their first positions on, whatever their bounds.
    void Operation(const TBitMask& other, TLogicalFunction function);

    bool IsSelected(int position) const { return TestInterval(position, position, true); }
    /// Whether every position has the value. An empty interval is all clear.
    bool TestInterval(int from, int to, bool value) const;
    /// The lowest and the highest set position; false, with both just below the bounds, when there is none.
    bool FindInterval(int& lowest, int& highest) const;
    std::int64_t GetOneCount() const;

    /// Equality and the hash key look at the bits only, not at the bounds.
    bool operator==(const TBitMask& other) const { return m_words == other.m_words; }
    unsigned GetHashKey() const;

    /// These move the bits above and the upper bound, as with characters in a text.
    /// A position outside the bounds throws CInvalidArgException.
    void InsertAt(int position, bool value, int count = 1);
    void DeleteAt(int position, int count = 1);

    /// Appends the words in hexadecimal. Load wants them in parentheses, which the caller writes.
    void Save(CorvuIO::TStringBufferA& text) const;
    /// Throws CExcMessage on bad text, and then holds the words read so far.
    void Load(CorvuIO::TStringSpacer& parser);

private:
    /// A position counted from the first. The private ranges are half-open.
    using TOffset = std::int64_t;

    TOffset Offset(int position) const { return TOffset{position} - m_first; }
    TOffset KeptBits() const;
    unsigned WordFrom(TOffset offset) const;
    void CheckPosition(int position) const;
    void Apply(TOffset begin, TOffset end, TLogicalFunction function);
    void MoveTail(TOffset from, TOffset to);
    void Trim();

    int m_first = 0;
    int m_last = INT_MAX;
    /// The lowest bit of the first word is the first position. The last word is never 0.
    CUintArray m_words;
};

} // namespace Corvu
