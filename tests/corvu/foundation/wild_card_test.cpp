#include "corvu/foundation/text/wild_card.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Corvu;

TEST(WildCard, MatchesAccessPatterns)
{
    const struct
    {
        const char* pattern;
        std::vector<const char*> matching;
        std::vector<const char*> others;
    } cases[] = {
        {"", {""}, {"a"}},
        {"a*c", {"ac", "abc", "acbc"}, {"abcd", "Ac", "a"}},
        {"##", {"42"}, {"4", "4a", "421"}},
        {"**?", {"a", "abc"}, {""}},
        {"[a-cx]?", {"b7", "x\xE9"}, {"d7", "b"}},
        {"[!0-9]", {"x", "\xE9"}, {"5", ""}},
        {"[x-]", {"x", "~"}, {"w", "-"}},
        {"[-a]", {"-", "a"}, {"0"}},
        {"[*]b[ab", {"*ba"}, {"xba", "*bab"}},
    };
    for (const auto& c : cases) {
        const TWildCardMSAccess wildCard(c.pattern);
        for (const char* text : c.matching)
            EXPECT_TRUE(wildCard.Matches(text)) << c.pattern << " on " << text;
        for (const char* text : c.others)
            EXPECT_FALSE(wildCard.Matches(text)) << c.pattern << " on " << text;
    }
}

TEST(WildCard, ManyStarsOnALongRunComeToAnEnd)
{
    const TWildCardMSAccess wildCard("*a*a*a*a*a*a*b");
    const CString run('a', 5000);
    EXPECT_FALSE(wildCard.Matches(run));
    EXPECT_TRUE(wildCard.Matches(run + 'b'));
}
