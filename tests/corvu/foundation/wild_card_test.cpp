#include "corvu/foundation/text/wild_card.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace Corvu;

namespace {

/// Whether the text matches, on a thread of its own. A match still running after a few seconds would take
/// for ever, so the test program then fails at once, as the thread cannot be stopped.
bool MatchesSoon(const TWildCard& wildCard, const CString& text)
{
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    std::thread([&wildCard, &text, answer] { answer->set_value(wildCard.Matches(text)); }).detach();
    if (result.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        ADD_FAILURE() << "the match has not ended after 3 s";
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
    return result.get();
}

} // namespace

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
    EXPECT_FALSE(MatchesSoon(wildCard, run));
    EXPECT_TRUE(MatchesSoon(wildCard, run + 'b'));
}
