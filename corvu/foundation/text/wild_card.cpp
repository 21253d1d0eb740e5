#include "corvu/foundation/text/wild_card.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/string_parser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

namespace Corvu {

using CorvuIO::TStringParser;

namespace {

/// For each offset of a text, whether the elements so far can match exactly the characters before it.
using TReachable = std::vector<bool>;

/// The offsets at which the element can end, given those at which it can start.
TReachable Advance(const TReachable& starts, const TWildCard::TPattern& pattern, std::string_view text)
{
    TReachable ends(starts.size());
    int run = 0;          // the accepted characters right before the end
    int latestStart = -1; // the last start that leaves room for the minimum count
    for (int end = 0; end < std::ssize(ends); ++end) {
        run = end > 0 && pattern.characters.Contains(text[end - 1]) ? run + 1 : 0;
        if (const int start = end - std::max(pattern.minCount, 0); start >= 0 && starts[start])
            latestStart = start;
        ends[end] = latestStart >= 0 && end - latestStart <= std::min(run, pattern.maxCount);
    }
    return ends;
}

int AddCounts(int first, int second)
{
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{first} + second, TWildCard::MXM));
}

signed char TakeChar(TStringParser& parser)
{
    const char ch = parser.GetCurrent();
    parser.Next();
    return static_cast<signed char>(ch);
}

bool AtClassEnd(const TStringParser& parser)
{
    return parser.IsEof() || parser.GetCurrent() == ']';
}

/// Reads a class from behind its "[" to behind its "]".
TCharIntervalSet ReadClass(TStringParser& parser)
{
    TCharIntervalSet characters;
    const bool negated = parser.TestSymbol(strExclam);
    while (!AtClassEnd(parser)) {
        const signed char first = TakeChar(parser);
        if (first != '-' && parser.TestSymbol(strDash))
            characters.Add(first, AtClassEnd(parser) ? SCHAR_MAX : TakeChar(parser));
        else
            characters.Add(first);
    }
    parser.Next();
    if (negated)
        characters.Invert();
    return characters;
}

TWildCard::TPattern ReadPattern(TStringParser& parser)
{
    TWildCard::TPattern pattern;
    switch (const signed char ch = TakeChar(parser)) {
    case '#':
        pattern.characters.Add('0', '9');
        break;
    case '*':
        pattern.minCount = 0;
        pattern.maxCount = TWildCard::MXM;
        [[fallthrough]];
    case '?':
        pattern.characters.Add(SCHAR_MIN, SCHAR_MAX);
        break;
    case '[':
        pattern.characters = ReadClass(parser);
        break;
    default:
        pattern.characters.Add(ch);
    }
    return pattern;
}

} // namespace

// Each pair of element and offset is decided once, where backtracking would take exponential time.
bool TWildCard::Matches(const char* text) const
{
    const std::string_view characters = text ? text : "";
    TReachable reachable(characters.size() + 1);
    reachable.front() = true;
    for (const TPattern& pattern : m_patterns)
        reachable = Advance(reachable, pattern, characters);
    return reachable.back();
}

bool TWildCard::AddPattern(TPattern pattern)
{
    if (m_patterns.empty() || m_patterns.back().characters != pattern.characters) {
        m_patterns.push_back(std::move(pattern));
        return true;
    }
    TPattern& last = m_patterns.back();
    last.minCount = AddCounts(last.minCount, pattern.minCount);
    last.maxCount = AddCounts(last.maxCount, pattern.maxCount);
    return false;
}

TWildCardMSAccess::TWildCardMSAccess(const char* text) : m_text(text)
{
    for (TStringParser parser(text); !parser.IsEof();)
        AddPattern(ReadPattern(parser));
}

} // namespace Corvu
