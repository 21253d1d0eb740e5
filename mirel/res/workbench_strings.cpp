#include "mirel/res/workbench_strings.h"

#include "platform/string_table.h"

namespace {

constexpr TStringEntry kEntries[] = {
#define ORVIK_TEXT(name, number, text) {number, text},
#include "mirel/res/texts/app.def"
#include "mirel/res/texts/commands.def"
#include "mirel/res/texts/dialogs.def"
#include "mirel/res/texts/model.def"
#include "mirel/res/texts/plugins.def"
#include "mirel/res/texts/views.def"
#undef ORVIK_TEXT
};
constexpr auto kSorted = SortedById(kEntries);
constexpr TStringTable kTable(kSorted);

} // namespace

const TStringTable& WorkbenchStrings()
{
    return kTable;
}
