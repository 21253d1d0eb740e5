#include "corvu/foundation/containers/bit_mask.h"
#include "corvu/foundation/containers/interval_set.h"
#include "corvu/foundation/math/random.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_spacer.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>

using namespace Corvu;
using CorvuMath::TRandom;

namespace {

TEST(IntervalSet, RemovalIsTheSetDifference)
{
    const struct
    {
        int lower, upper;
        const char* rest;
    } cases[] = {{1, 2, "3 - 7"}, {5, 7, "1 - 4"}, {4, 4, "1 - 3; 5 - 7"}, {1, 10, "empty"}, {5, 3, "1 - 7"}};
    for (const auto& [lower, upper, rest] : cases) {
        TIntIntervalSet set;
        set.Add(1, 7);
        set.Remove(lower, upper);
        EXPECT_EQ(set.ToString(), rest);
    }
}

TEST(IntervalSet, TextsNameTheEndsOfTheUniverse)
{
    TIntIntervalSet ints;
    ints.Add(5, 7);
    ints.Invert();
    EXPECT_EQ(ints.ToString(), "-inf - 4; 8 - inf");

    TUintIntervalSet naturals;
    naturals.Invert();
    EXPECT_EQ(naturals.ToString(), "0 - inf");

    TDblIntervalSet reals;
    reals.Add(1, 2);
    reals.Add(2.5, 3);
    EXPECT_EQ(reals.ToString(), "1 - 2; 2.5 - 3");
    reals.Add(1.5, 2.7);
    EXPECT_EQ(reals.ToString(), "1 - 3");
    reals.Intersect(TDblIntervalSet());
    EXPECT_TRUE(reals.IsEmpty());
}

TEST(IntervalSet, AgreesWithAPlainSet)
{
    TRandom random(7);
    TCharIntervalSet sets[2];
    std::bitset<256> plain[2];
    for (int step = 0; step < 2000; ++step) {
        const int one = random.Uniform(2);
        const int lower = std::max(random.Uniform(270) - 14, 0);
        const int upper = std::min(lower + random.Uniform(30), 255);
        const auto range = ~std::bitset<256>() >> (255 - upper + lower) << lower;

        const int action = random.Uniform(20);
        if (action < 9) {
            sets[one].Add(lower - 128, upper - 128);
            plain[one] |= range;
        } else if (action < 17) {
            sets[one].Remove(lower - 128, upper - 128);
            plain[one] &= ~range;
        } else if (action == 17) {
            sets[one].Invert();
            plain[one].flip();
        } else if (action == 18) {
            sets[one].Union(sets[1 - one]);
            plain[one] |= plain[1 - one];
        } else {
            sets[one].Intersect(sets[1 - one]);
            plain[one] &= plain[1 - one];
        }

        std::bitset<256> held;
        for (int value = 0; value < 256; ++value)
            held[value] = sets[one].Contains(value - 128);
        ASSERT_EQ(held, plain[one]) << "step " << step;
        const auto runStarts = held & ~(held << 1);
        ASSERT_EQ(sets[one].GetCount(), static_cast<int>(runStarts.count())) << "step " << step;
    }
}

/// The positions after those from the given one on have moved; what they run over is lost.
std::set<int> Moved(const std::set<int>& positions, int from, int distance)
{
    std::set<int> moved;
    for (const int position : positions) {
        if (position >= from)
            moved.insert(position + distance);
        else if (position < from + distance)
            moved.insert(position);
    }
    return moved;
}

void Combine(std::set<int>& positions, int from, int to, TLogicalFunction function)
{
    if (function == TLogicalFunction::And) {
        std::erase_if(positions, [&](int position) { return position < from || position > to; });
        return;
    }
    for (int position = from; position <= to; ++position) {
        const bool wasSet = positions.erase(position) > 0;
        if (function == TLogicalFunction::Or || (function == TLogicalFunction::Xor && !wasSet))
            positions.insert(position);
    }
}

TEST(BitMask, AgreesWithAPlainSet)
{
    TRandom random(11);
    TBitMask mask(-20, 150);
    std::set<int> plain;
    for (int step = 0; step < 2000; ++step) {
        const int from = random.Uniform(220) - 60;
        const int count = 1 + random.Uniform(80);
        const int to = from + count - 1;
        const int last = mask.GetLast();
        const int action = from < mask.GetFirst() || from > last ? random.Uniform(5) : random.Uniform(7);
        if (action < 4) {
            mask.Operation(from, to, TLogicalFunction(action));
            Combine(plain, from, to, TLogicalFunction(action));
        } else if (action == 4) {
            mask.SetBounds(random.Uniform(70) - 50, 100 + count);
        } else if (action == 5) {
            mask.InsertAt(from, count % 2, count);
            plain = Moved(plain, from, count);
            Combine(plain, from, to, count % 2 ? TLogicalFunction::Or : TLogicalFunction::AndNot);
            ASSERT_EQ(mask.GetLast(), last + count);
        } else {
            mask.DeleteAt(from, count);
            plain = Moved(plain, to + 1, -count);
            ASSERT_EQ(mask.GetLast(), std::max(last - count, from));
        }
        Combine(plain, mask.GetFirst(), mask.GetLast(), TLogicalFunction::And);

        TBitMask rebuilt(mask.GetFirst(), mask.GetLast());
        for (const int position : plain) {
            ASSERT_TRUE(mask.IsSelected(position)) << "step " << step;
            rebuilt.SetBit(position);
        }
        ASSERT_TRUE(mask == rebuilt) << "step " << step;
        ASSERT_EQ(mask.GetOneCount(), std::ssize(plain));

        const int probe = random.Uniform(220) - 60;
        const auto inside = std::distance(plain.lower_bound(probe), plain.lower_bound(probe + count));
        ASSERT_EQ(mask.TestInterval(probe, probe + count - 1, true), inside == count);
        ASSERT_EQ(mask.TestInterval(probe, probe + count - 1, false), inside == 0);

        int lowest = 0;
        int highest = 0;
        ASSERT_EQ(mask.FindInterval(lowest, highest), !plain.empty());
        ASSERT_EQ(lowest, plain.empty() ? mask.GetFirst() - 1 : *plain.begin());
        ASSERT_EQ(highest, plain.empty() ? mask.GetFirst() - 1 : *plain.rbegin());
    }
}

TEST(BitMask, WorksAtTheLimitsOfInt)
{
    TBitMask mask;
    EXPECT_EQ(mask.GetLength(), 2147483648);
    mask.SetInterval(3, 9);
    mask.Operation(5, INT_MAX, TLogicalFunction::And);
    mask.DeleteAt(0, 5);
    EXPECT_TRUE(mask.TestInterval(0, 4, true));
    EXPECT_TRUE(mask.TestInterval(5, INT_MAX, false));
    EXPECT_FALSE(mask.TestInterval(0, INT_MAX, false));
    mask.SetBounds(0, INT_MAX);
    EXPECT_TRUE(mask.TestInterval(0, 4, true));
    EXPECT_THROW(mask.InsertAt(-1, true), CInvalidArgException);

    TBitMask top(INT_MAX - 9, INT_MAX);
    top.SetInterval(INT_MIN, INT_MAX);
    top.InsertAt(INT_MAX - 9, false, 4);
    EXPECT_EQ(top.GetOneCount(), 6);
    EXPECT_EQ(top.GetLast(), INT_MAX);
}

TEST(BitMask, CombinesAndStoresWordsWithoutRegardToBounds)
{
    const auto saved = [](const TBitMask& mask) {
        CorvuIO::TStringBufferA text;
        mask.Save(text);
        return text.ToString();
    };
    TBitMask other(100, 135);
    CorvuIO::TStringSpacer words("( 0c ff 1 )");
    other.Load(words);
    EXPECT_EQ(saved(other), "0000000C 0000000F");
    EXPECT_EQ(other.GetHashKey(), 3u);

    const char* const results[] = {"00000004", "00000002", "0000000E 0000000F", "0000000A 0000000F"};
    for (int function = 0; function < 4; ++function) {
        TBitMask mask(0, 5);
        mask.SetInterval(1, 2);
        mask.Operation(other, TLogicalFunction(function));
        EXPECT_EQ(saved(mask), results[function]);
    }

    CorvuIO::TStringSpacer unclosed("(1");
    EXPECT_THROW(other.Load(unclosed), CExcMessage);
    EXPECT_EQ(saved(other), "00000001");
}

} // namespace
