#pragma once

#include "corvu/foundation/containers/interval_set.h"
#include "platform/cstring.h"

#include <vector>

namespace Corvu {

/// A pattern of character classes with repeat counts. Characters are bytes, and case counts.
class TWildCard
{
public:
    /// The maximum repeat count that stands for "any number".
    static constexpr int MXM = 0x7FFFFFFE;

    /// One element: from minCount to maxCount characters of the set.
    struct TPattern
    {
        TCharIntervalSet characters;
        int minCount = 1;
        int maxCount = 1;
    };

    /// Whether the whole text matches. The time is at most proportional to elements times characters.
    bool Matches(const char* text) const;

protected:
    /// Appends the element, or merges it into a last one with the same set; true when it was appended.
    bool AddPattern(TPattern pattern);

private:
    std::vector<TPattern> m_patterns;
};

/// The wild cards of Access LIKE expressions: "#" a digit, "?" any character, "*" any text, and classes such
/// as "[a-cx]" or "[!0-9]". "[x-]" runs to the largest character; a "-" that starts a member is itself.
class TWildCardMSAccess : public TWildCard
{
public:
    explicit TWildCardMSAccess(const char* text);

    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};

} // namespace Corvu
