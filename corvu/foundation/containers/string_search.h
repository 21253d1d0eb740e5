#pragma once

#include "platform/array.h"

namespace Corvu {

/// Sorts without regard to case; of texts that differ only in case, upper case comes first.
void SortStrings(CStringArray& texts);

/// In texts sorted by SortStrings: the index of exactly the key (found is set), else where it belongs.
int BSearchStrings(const char* key, const CStringArray& texts, bool& found);

/// As BSearchStrings, but a text that differs only in case is found too.
int BSearchStringsIC(const char* key, const CStringArray& texts, bool& found);

} // namespace Corvu
