#include "plugins/vq/arrays.h"
#include "plugins/vq/random_stream.h"
#include "plugins/vq/sequence.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Vq;
using testing::ElementsAre;

namespace {

std::vector<int> Values(const TStack& list)
{
    return {list.begin(), list.end()};
}

TEST(Lists, CountPositionsFromOneAndRefuseOthers)
{
    TStack list{5, 6};
    list.InsertAfter(0, 4);
    list.InsertAfter(-1, 9);
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(5));
    EXPECT_FALSE(list.Swap(2, 2));
    EXPECT_TRUE(list.Swap(2, 4));
    EXPECT_THAT(Values(list), ElementsAre(4, 6, 5, 9));
    EXPECT_EQ(list.PopFirst(), 4);
    EXPECT_EQ(list.PopLast(), 9);
    EXPECT_THAT(Values(list), ElementsAre(6, 5));
    EXPECT_EQ(TStack().PopLast(), 0);
}

TEST(Lists, TheCursorIsClampedAndKeysFollowTheirEntries)
{
    char first = 0;
    char second = 0;
    TStackP<char> list;
    EXPECT_EQ(list.Get(1), nullptr);
    list.Append(&first, 1);
    list.Append(&second, 2);
    EXPECT_EQ(list.Get(7), &second);
    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_EQ(list.Next().item, nullptr);
    EXPECT_EQ(list.Next().item, &first);
    list.SetKey(8);
    list.Remove(1);
    EXPECT_EQ(list.GetKey(1), 8);
    EXPECT_EQ(list.IndexOf(&second), 1);
}

TEST(Arrays, GrowWhenWritten)
{
    char item = 0;
    TArrayP<char> pointers;
    EXPECT_TRUE(pointers.SetAt(3, &item));
    EXPECT_FALSE(pointers.SetAt(1, &item));
    EXPECT_FALSE(pointers.SetAt(-1, &item));
    EXPECT_EQ(pointers.Get(2), nullptr);
    EXPECT_EQ(pointers.Get(3), &item);
    EXPECT_EQ(pointers.Get(4), nullptr);

    TArrayF2 table(1, 2);
    table.Row(2).At(4) = 1.5;
    EXPECT_EQ(table[1].Size(), 0);
    EXPECT_EQ(table[2][4], 1.5);
}

TEST(Sequences, MergeByMachineAndPrintInListOrder)
{
    TSequenceList list;
    list.Merge(TSequence(7, {3, 12}));
    list.Merge(TSequence(2));
    list.Merge(TSequence(7, {5}));
    EXPECT_EQ(list.ResultText(), "Machine 00007: 3, 12, 5\nMachine 00002: \n");
    EXPECT_EQ(list.LastOnMachine(7), 5);
    EXPECT_EQ(list.LastOnMachine(2), 0);
    EXPECT_EQ(list.LastOnMachine(1), 0);
}

TEST(RandomStream, AlwaysDrawsTheSameNumbers)
{
    TRandomStream random;
    for (const int draw : {41, 18467, 6334})
        EXPECT_EQ(random.Uniform(32768), draw + 1);
    EXPECT_EQ(random.Uniform(10), 9);
}

} // namespace
