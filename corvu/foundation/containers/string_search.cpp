#include "corvu/foundation/containers/string_search.h"

#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/containers/merge_sort.h"

#include <cstring>

namespace Corvu {

namespace {

int CompareTexts(const char* first, const char* second)
{
    const int order = CompareGL(first, second);
    return order != 0 ? order : std::strcmp(first, second);
}

} // namespace

void SortStrings(CStringArray& texts)
{
    MergeSort(texts.GetData(), texts.GetSize(), CompareTexts);
}

int BSearchStrings(const char* key, const CStringArray& texts, bool& found)
{
    return BinarySearch(key ? key : "", texts.GetData(), texts.GetSize(), CompareTexts, found);
}

int BSearchStringsIC(const char* key, const CStringArray& texts, bool& found)
{
    const int index = BSearchStrings(key, texts, found);
    for (const int neighbour : {index, index - 1}) {
        found = neighbour >= 0 && neighbour < texts.GetSize() && CompareGL(key, texts[neighbour]) == 0;
        if (found)
            return neighbour;
    }
    return index;
}

} // namespace Corvu
