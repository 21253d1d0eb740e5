#include "corvu/foundation/containers/heap.h"
#include "corvu/foundation/containers/memory_bulk.h"
#include "corvu/foundation/containers/smart_map.h"
#include "corvu/foundation/math/random.h"

#include <gmock/gmock.h>

#include <map>

using namespace Corvu;

namespace {

TEST(SmartMap, GrowsAlongThePrimesAndKeepsItsEntriesInPlace)
{
    CIntMap<int, int> map;
    const int* first = &map[0];
    std::map<int, int> countAtGrowth;
    for (int key = 1; key < 200; ++key) {
        map.SetAt(key * 17, key);
        countAtGrowth.emplace(map.GetHashTableSize(), map.GetCount());
    }
    const std::map<int, int> expected{{17, 2},   {29, 15},  {43, 24},   {67, 36},
                                      {101, 55}, {151, 82}, {227, 122}, {347, 183}};
    EXPECT_EQ(countAtGrowth, expected);
    EXPECT_EQ(map.Find(0), first);

    int visited = 0;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(map.Find(value * 17), &value);
        ++visited;
    }
    EXPECT_EQ(visited, 200);
    EXPECT_EQ(CorvuPrivate::FindHashSize(500000000), 342574909);
    EXPECT_EQ(CorvuPrivate::FindHashSize(INT_MAX), 342574909);
}

TEST(SmartMap, TextKeysKeepTheirCaseAndCopiesAreIndependent)
{
    CS2SMap map;
    map.SetAt("Job", "one");
    map["job"] = "two";
    CS2SMap copy;
    copy = map;

    EXPECT_TRUE(map.RemoveKey("job"));
    EXPECT_FALSE(map.RemoveKey("job"));
    EXPECT_EQ(map.GetCount(), 1);
    CString value = "kept";
    EXPECT_FALSE(map.Lookup("JOB", value));
    EXPECT_EQ(value, "kept");

    map.RemoveAll();
    EXPECT_FALSE(map.Contains("Job"));
    EXPECT_TRUE(map.begin() == map.end());
    EXPECT_TRUE(copy.Lookup("job", value));
    EXPECT_EQ(value, "two");
}

struct TNode
{
    int key = 0;
    int position = -1;

    int GetGLKey() const { return key; }
};

class TTrackingHeap : public CIntHeap<TNode>
{
    void OnPlace(TNode* node, int index) override { node->position = index; }
};

TEST(Heap, BreaksTiesTowardsTheLaterChild)
{
    TNode nodes[] = {{1}, {1}, {1}, {1}, {2}, {2}};
    CIntHeap<TNode> heap;
    for (TNode& node : nodes)
        heap.Push(&node);

    std::vector<std::ptrdiff_t> order;
    while (const TNode* node = heap.Pop())
        order.push_back(node - nodes);
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 3, 2, 4, 5));
}

TEST(Heap, StaysOrderedAndReportsPositionsUnderRandomChanges)
{
    CorvuMath::TRandom random(5);
    TTrackingHeap heap;
    for (int step = 0; step < 2000; ++step) {
        const int action = heap.IsEmpty() ? 0 : random.Uniform(heap.GetSize() < 40 ? 4 : 5);
        const int index = random.Uniform(heap.GetSize());
        if (action < 2) {
            heap.Push(new TNode{random.Uniform(100)});
        } else if (action == 2) {
            heap.GetAt(index)->key = random.Uniform(100);
            heap.Update(index);
        } else {
            heap.DestroyAt(index);
        }

        for (int position = 0; position < heap.GetSize(); ++position) {
            ASSERT_EQ(heap.GetAt(position)->position, position);
            ASSERT_LE(heap.GetAt(position / 2)->key, heap.GetAt(position)->key);
        }
    }
    heap.DestroyAll();
}

TEST(MemoryBulk, HandsOutConsecutivePiecesOfBlocks)
{
    TMemoryBulk bulk;
    EXPECT_EQ(bulk.Allocate(0), nullptr);
    bulk.Allocate(300000);
    EXPECT_EQ(bulk.GetBytesLeft(), 0);

    char* piece = static_cast<char*>(bulk.Allocate(3));
    EXPECT_EQ(bulk.Allocate(7), piece + 3);
    EXPECT_EQ(bulk.GetBytesLeft(), 262144 - 10);

    bulk.SetDefaultAlloc(1000);
    bulk.Clear();
    bulk.Allocate(1);
    EXPECT_EQ(bulk.GetBytesLeft(), 65535);
}

} // namespace
