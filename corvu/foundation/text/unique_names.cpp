#include "corvu/foundation/text/unique_names.h"

#include "corvu/foundation/containers/string_search.h"
#include "corvu/foundation/text/conversions.h"
#include "platform/ascii.h"

#include <optional>

namespace Corvu {

namespace {

/// Where the numbering of a name goes on.
struct TNumbering
{
    CString base;
    std::int64_t next = 1;
};

/// Splits off the trailing digits, if any; nothing when they are too many to be a number.
std::optional<TNumbering> SplitNumber(const CString& text)
{
    int baseLength = text.GetLength();
    while (baseLength > 0 && Ascii::IsDigit(text[baseLength - 1]))
        --baseLength;
    const int number = baseLength < text.GetLength() ? StrToInt(text.Mid(baseLength)) : 0;
    if (number == CorvuMath::NanI)
        return std::nullopt;
    return TNumbering{text.Left(baseLength), std::int64_t{number} + 1};
}

TNumbering GetTitleNumbering(const CString& title)
{
    if (title.View().ends_with(')')) {
        const auto numbering = SplitNumber(title.Left(title.GetLength() - 1));
        if (numbering && numbering->base.View().ends_with('('))
            return *numbering;
    }
    return {title + " ("};
}

bool IsListed(const CString& name, const CStringArray& list)
{
    bool found = false;
    BSearchStrings(name, list, found);
    return found;
}

void NumberUntilUnique(CString& name, TNumbering numbering, const char* closing, const CStringArray& list)
{
    while (IsListed(name, list))
        name = numbering.base + IntToStr(numbering.next++) + closing;
}

} // namespace

void CreateUniqueTitle(CString& title, const CStringArray& list)
{
    NumberUntilUnique(title, GetTitleNumbering(title), ")", list);
}

void CreateUniqueID(CString& id, const CStringArray& list)
{
    NumberUntilUnique(id, SplitNumber(id).value_or(TNumbering{id}), "", list);
}

} // namespace Corvu
