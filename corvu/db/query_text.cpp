#include "corvu/db/query_text.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/foundation/text/string_spacer.h"

#include <algorithm>
#include <cstring>

namespace CorvuDB {

namespace {

bool IsNameCharacter(char c)
{
    return Ascii::IsAlnum(c) || !Ascii::IsAscii(c) || (c && std::strchr("_@#$", c));
}

/// Consumes the word unless it only begins a longer name.
bool TestWord(CorvuIO::TStringSpacer& parser, const char* word)
{
    return parser.TestSymbolNoMove(word) &&
           !IsNameCharacter(parser.GetInitPtr()[parser.GetPos() + std::strlen(word)]) &&
           parser.TestSymbol(word);
}

} // namespace

CString CreateQuery(const char* table, const CString& fields, const CString& condition, const CString& order)
{
    CString query = strSelect + (fields.IsEmpty() ? Corvu::strStar : fields) + strFrom + table;
    if (!condition.IsEmpty())
        query += strWhere + condition;
    if (!order.IsEmpty())
        query += strOrderBy + order;
    return query;
}

CString ApplyTopClause(const char* query, int maxRows)
{
    CorvuIO::TStringSpacer parser(query);
    parser.SetIgnoreCase(true);
    if (!TestWord(parser, "select"))
        return query;

    const char* quantifier = TestWord(parser, "distinct") ? "distinct" : TestWord(parser, "all") ? "all" : "";
    if (TestWord(parser, "top")) {
        const int ownLimit = parser.ReadInt();
        const bool percentage = parser.GetCurrent() == '.' || TestWord(parser, "percent");
        if (percentage || ownLimit <= maxRows)
            return query;
    }
    return strSelect + quantifier + strTop + Corvu::IntToStr(std::max(maxRows, 1)) + Corvu::strSpace +
           parser.ReadFinal();
}

} // namespace CorvuDB
