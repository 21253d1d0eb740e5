#include "corvu/foundation/containers/sorted_array.h"
#include "corvu/foundation/containers/string_search.h"
#include "corvu/foundation/containers/value_arrays.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Corvu;
using testing::ElementsAre;

namespace {

template <class TKey>
struct TItem
{
    TKey key;
    std::vector<TKey>* deletions = nullptr;

    const TKey& GetGLKey() const { return key; }
    ~TItem()
    {
        if (deletions)
            deletions->push_back(key);
    }
};

TEST(Array, RefusesIndexesOutsideAndGrowsOnRequest)
{
    CArray<int> numbers{1, 2};
    EXPECT_THROW(numbers[2], CInvalidArgException);
    EXPECT_THROW(numbers[-1], CInvalidArgException);
    EXPECT_THROW(numbers.RemoveAt(1, INT_MAX), CInvalidArgException);
    EXPECT_THROW(numbers.InsertAt(-1, 0), CInvalidArgException);

    numbers.InsertAt(3, 7, 2);
    numbers.Append(numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 0, 7, 7, 1, 2, 0, 7, 7));
}

TEST(SmartArray, DeletesOnlyWhenToldAndFromTheLast)
{
    std::vector<int> deleted;
    CSmartArray<TItem<int>> items;
    for (int key = 1; key <= 4; ++key)
        items.Add(new TItem<int>{key, &deleted});
    items.InsertAt(2, nullptr);

    {
        const CSmartArray<TItem<int>> copy = items;
    }
    items.DestroyAt(0, -3);
    EXPECT_THROW(items.DestroyAt(3, 5), CInvalidArgException);
    EXPECT_TRUE(deleted.empty());

    items.DestroyExact(new TItem<int>{9, &deleted});
    items.DestroyAt(1, 3);
    EXPECT_EQ(items.GetSize(), 2);
    items.DestroyAll();
    EXPECT_THAT(deleted, ElementsAre(9, 3, 2, 4, 1));
    EXPECT_TRUE(items.IsEmpty());
}

TEST(KeyedArray, FindsAndSortsNamesWithoutRegardToCase)
{
    TItem<CString> upper{"ABC"}, lower{"abc"}, underscore{"_x"};
    CKeyedStrArray<TItem<CString>> items;
    for (auto* item : {&upper, static_cast<TItem<CString>*>(nullptr), &lower, &underscore})
        items.Add(item);

    EXPECT_EQ(items.FindKey("abc"), &upper);
    EXPECT_EQ(items.Quarry("abc", &upper), 2);
    EXPECT_EQ(items.FindKey("ab"), nullptr);

    items.SortByKey();
    EXPECT_THAT(items, ElementsAre(nullptr, &underscore, &upper, &lower));

    // Equal names keep their order also in a run long enough for a sort that is not stable to mix them.
    std::vector<TItem<CString>> names(60);
    CKeyedStrArray<TItem<CString>> named;
    for (int index = 0; index < 60; ++index) {
        names[index].key = index % 2 == 0 ? "b" : index % 3 == 0 ? "A" : "a";
        named.Add(&names[index]);
    }
    named.SortByKey();
    for (int index = 0; index < 60; ++index)
        EXPECT_EQ(named[index], &names[index < 30 ? 2 * index + 1 : 2 * (index - 30)]) << index;
}

TEST(SortedArray, SearchesTheWholeRunOfEqualKeys)
{
    TItem<int> elements[] = {{5}, {7}, {5}, {3}, {5}};
    CSortedIntArray<TItem<int>> items;
    for (auto& element : elements)
        items.InsertSorted(&element);
    items.InsertSorted(nullptr);

    EXPECT_EQ(items.FindExact(nullptr), 0);
    for (auto& element : elements) {
        EXPECT_EQ(items[items.FindExact(&element)], &element);
        const TItem<int>* other = items.FindKey(element.key, &element);
        EXPECT_NE(other, &element);
        EXPECT_EQ(other ? other->key : 0, element.key == 5 ? 5 : 0);
    }
    const TItem<int> stranger{5};
    EXPECT_EQ(items.FindExact(&stranger), -1);
}

TEST(BinarySearch, GivesTheElementOrItsPlaceForEverySize)
{
    CIntArray odd;
    for (int size = 0; size < 9; odd.Add(2 * size++ + 1)) {
        for (int key = 0; key <= 2 * size; ++key) {
            bool found = key % 2 == 0;
            EXPECT_EQ(odd.BSearch(key, found), key / 2);
            EXPECT_EQ(found, key % 2 == 1);
        }
    }
}

TEST(NumberArray, SortsAndKeepsEveryValueAmongNans)
{
    CUintArray large{0xFFFFFFFF, 0, 0x80000000};
    large.Sort();
    EXPECT_THAT(large, ElementsAre(0, 0x80000000, 0xFFFFFFFF));

    CDoubleArray values;
    for (int index = 0; index < 99; ++index)
        values.Add(index % 3 == 0 ? NAN : 99 - index);
    values.Sort();
    for (int index = 0; index < 99; ++index)
        EXPECT_EQ(std::ranges::count(values, 99 - index), index % 3 != 0);
}

TEST(DoubleArray, Statistics)
{
    const CDoubleArray values{1, 2, 3, 10};
    double mean = 0;
    double stdev = 0;
    values.GetMeanStdev(mean, stdev);
    EXPECT_EQ(mean, 4);
    EXPECT_NEAR(stdev, 4.0824829, 1e-7);
    EXPECT_NEAR(values.GetSkewness(), 1.7636326, 1e-7);
    EXPECT_NEAR(values.GetKurtosis(), 3.228, 1e-9);
    EXPECT_EQ(values.GetMedian(), 2.5);
    EXPECT_EQ(values.GetMedian(3), 2);
    EXPECT_EQ(values.GetFractile(-1), 1);
    EXPECT_DOUBLE_EQ(values.GetFractile(-0.1), 0.7);
    EXPECT_EQ(values.GetFractile(1.2), 10);
    EXPECT_EQ(values.GetFractile(1e30), 10);

    values.GetMeanStdev(mean, stdev, 1);
    EXPECT_EQ(mean, 1);
    EXPECT_TRUE(std::isnan(stdev));
    EXPECT_TRUE(std::isnan(CDoubleArray().GetMedian()));

    CDoubleArray many;
    for (int index = 0; index < 100000; ++index)
        many.Add(index % 2);
    EXPECT_NEAR(many.GetKurtosis(), -2, 1e-3);
    CDoubleArray uneven;
    for (int index = 0; index < 100000; ++index)
        uneven.Add(index % 3 == 0);
    EXPECT_NEAR(uneven.GetSkewness(), 0.7070856, 1e-7);
    EXPECT_NEAR(uneven.GetKurtosis(), -1.5000600, 1e-7);
}

TEST(StringSearch, OrdersByLettersAndThenByCase)
{
    CStringArray texts{"b", "B", "a"};
    SortStrings(texts);
    EXPECT_THAT(texts, ElementsAre("a", "B", "b"));

    bool found = true;
    EXPECT_EQ(BSearchStrings("A", texts, found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(BSearchStringsIC("A", texts, found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(BSearchStringsIC("c", {"A", "C"}, found), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(BSearchStringsIC("c", texts, found), 3);
    EXPECT_FALSE(found);
}

} // namespace
