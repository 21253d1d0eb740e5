#include "corvu/foundation/containers/bit_mask.h"

#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"

#include <algorithm>
#include <bit>

namespace Corvu {

namespace {

constexpr std::int64_t kWordBits = 32;
constexpr int kWordDigits = 8;

int WordOf(std::int64_t offset)
{
    return static_cast<int>(offset / kWordBits);
}

/// The bits of the word that lie in the half-open range of offsets.
unsigned MaskOf(int word, std::int64_t begin, std::int64_t end)
{
    const auto bitsBelow = [word](std::int64_t offset) {
        const auto count = std::clamp<std::int64_t>(offset - word * kWordBits, 0, kWordBits);
        return static_cast<unsigned>((std::uint64_t{1} << count) - 1);
    };
    return bitsBelow(end) & ~bitsBelow(begin);
}

unsigned Combine(unsigned word, unsigned other, TLogicalFunction function)
{
    switch (function) {
    case TLogicalFunction::And:
        return word & other;
    case TLogicalFunction::AndNot:
        return word & ~other;
    case TLogicalFunction::Or:
        return word | other;
    case TLogicalFunction::Xor:
        return word ^ other;
    }
    return word;
}

bool CanSetBits(TLogicalFunction function)
{
    return function == TLogicalFunction::Or || function == TLogicalFunction::Xor;
}

} // namespace

void TBitMask::SetBounds(int first, int last)
{
    last = std::max(first, last);
    // Before the move, so that it makes no words for bits that fall outside anyway.
    Apply(Offset(last) + 1, KeptBits(), TLogicalFunction::AndNot);

    const TOffset shift = Offset(first);
    MoveTail(std::max<TOffset>(shift, 0), std::max<TOffset>(-shift, 0));
    m_first = first;
    m_last = last;
}

void TBitMask::Operation(int from, int to, TLogicalFunction function)
{
    const TOffset begin = Offset(from);
    const TOffset end = Offset(to) + 1;
    if (function == TLogicalFunction::And) {
        Apply(0, std::min(begin, GetLength()), TLogicalFunction::AndNot);
        Apply(end, GetLength(), TLogicalFunction::AndNot);
    } else {
        Apply(begin, std::min(end, GetLength()), function);
    }
}

void TBitMask::Operation(const TBitMask& other, TLogicalFunction function)
{
    if (CanSetBits(function))
        m_words.SetSize(std::max(m_words.GetSize(), other.m_words.GetSize()));
    for (int word = 0; word < m_words.GetSize(); ++word)
        m_words[word] = Combine(m_words[word], other.WordFrom(word * kWordBits), function);
    Trim();
}

bool TBitMask::TestInterval(int from, int to, bool value) const
{
    const TOffset begin = std::max<TOffset>(Offset(from), 0);
    const TOffset end = std::min({Offset(to) + 1, GetLength(), KeptBits()});
    if (begin >= end)
        return !value;
    if (value && (begin != Offset(from) || end != Offset(to) + 1))
        return false;

    for (int word = WordOf(begin); word <= WordOf(end - 1); ++word) {
        const unsigned mask = MaskOf(word, begin, end);
        if ((m_words[word] & mask) != (value ? mask : 0))
            return false;
    }
    return true;
}

bool TBitMask::FindInterval(int& lowest, int& highest) const
{
    TOffset low = -1;
    TOffset high = -1;
    if (!m_words.IsEmpty()) {
        const auto word = std::ranges::find_if(m_words, [](unsigned bits) { return bits != 0; });
        low = (word - m_words.begin()) * kWordBits + std::countr_zero(*word);
        high = KeptBits() - 1 - std::countl_zero(m_words[m_words.GetUpperBound()]);
    }
    lowest = static_cast<int>(m_first + low);
    highest = static_cast<int>(m_first + high);
    return !m_words.IsEmpty();
}

std::int64_t TBitMask::GetOneCount() const
{
    std::int64_t count = 0;
    for (const unsigned word : m_words)
        count += std::popcount(word);
    return count;
}

unsigned TBitMask::GetHashKey() const
{
    unsigned key = 0;
    for (const unsigned word : m_words)
        key ^= word;
    return key;
}

void TBitMask::InsertAt(int position, bool value, int count)
{
    if (count < 1)
        return;
    CheckPosition(position);
    m_last = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_last} + count, INT_MAX));

    const TOffset begin = Offset(position);
    const TOffset end = std::min(begin + count, GetLength());
    Apply(GetLength() - (end - begin), KeptBits(), TLogicalFunction::AndNot);
    MoveTail(begin, end);
    if (value)
        Apply(begin, end, TLogicalFunction::Or);
}

void TBitMask::DeleteAt(int position, int count)
{
    if (count < 1)
        return;
    CheckPosition(position);
    const TOffset begin = Offset(position);
    const TOffset deleted = std::min<TOffset>(count, GetLength() - begin);
    MoveTail(begin + deleted, begin);
    m_last = static_cast<int>(std::max<std::int64_t>(m_last - deleted, position));
}

void TBitMask::Save(CorvuIO::TStringBufferA& text) const
{
    for (int word = 0; word < m_words.GetSize(); ++word) {
        if (word > 0)
            text += ' ';
        text.AppendHex(m_words[word], kWordDigits);
    }
}

void TBitMask::Load(CorvuIO::TStringSpacer& parser)
{
    Clear();
    parser.TestSymbolHard("(");
    for (int word = 0; !parser.TestSymbol(")"); ++word)
        if (const unsigned bits = parser.ReadHex() & MaskOf(word, 0, GetLength()))
            m_words.SetAtGrow(word, bits);
}

TBitMask::TOffset TBitMask::KeptBits() const
{
    return m_words.GetSize() * kWordBits;
}

/// The 32 bits from the offset on, which may lie up to a word before the first.
unsigned TBitMask::WordFrom(TOffset offset) const
{
    const auto kept = [this](int word) { return word >= 0 && word < m_words.GetSize() ? m_words[word] : 0u; };
    const int next = WordOf(offset + kWordBits);
    const std::uint64_t pair = std::uint64_t{kept(next)} << kWordBits | kept(next - 1);
    return static_cast<unsigned>(pair >> (offset + kWordBits) % kWordBits);
}

void TBitMask::CheckPosition(int position) const
{
    if (position < m_first || position > m_last)
        AfxThrowInvalidArgException();
}

void TBitMask::Apply(TOffset begin, TOffset end, TLogicalFunction function)
{
    begin = std::max<TOffset>(begin, 0);
    if (!CanSetBits(function))
        end = std::min(end, KeptBits());
    if (begin >= end)
        return;

    const int lastWord = WordOf(end - 1);
    m_words.SetSize(std::max(m_words.GetSize(), lastWord + 1));
    for (int word = WordOf(begin); word <= lastWord; ++word)
        m_words[word] = Combine(m_words[word], MaskOf(word, begin, end), function);
    Trim();
}

/// Moves the bits at and above from so that they start at to. What they leave or run over is cleared.
void TBitMask::MoveTail(TOffset from, TOffset to)
{
    const TBitMask before = *this;
    Apply(std::min(from, to), KeptBits(), TLogicalFunction::AndNot);
    if (from >= before.KeptBits())
        return;

    const TOffset end = to + before.KeptBits() - from;
    m_words.SetSize(WordOf(end - 1) + 1);
    for (int word = WordOf(to); word < m_words.GetSize(); ++word)
        m_words[word] |= before.WordFrom(word * kWordBits - to + from) & MaskOf(word, to, end);
    Trim();
}

void TBitMask::Trim()
{
    int size = m_words.GetSize();
    while (size > 0 && m_words[size - 1] == 0)
        --size;
    m_words.SetSize(size);
}

} // namespace Corvu
