#include "corvu/res/library_strings.h"

#include "platform/string_table.h"

namespace {

constexpr TStringEntry kEntries[] = {
#define ORVIK_TEXT(name, number, text) {number, text},
#include "corvu/res/texts/calc.def"
#include "corvu/res/texts/db.def"
#include "corvu/res/texts/dialogs.def"
#include "corvu/res/texts/foundation.def"
#include "corvu/res/texts/printing.def"
#undef ORVIK_TEXT
};
constexpr auto kSorted = SortedById(kEntries);
constexpr TStringTable kTable(kSorted);

} // namespace

const TStringTable& LibraryStrings()
{
    return kTable;
}
