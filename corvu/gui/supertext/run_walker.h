#pragma once

#include "corvu/gui/supertext/super_text_guts.h"
#include "platform/cstring.h"

#include <optional>

namespace CorvuPrivate {

/// Characters of one style, or a break.
struct TRun
{
    CorvuGui::TSuperAttribute attribute;
    /// Empty for a break.
    std::u16string_view text;
    /// The column in which the run starts.
    int column = 0;
    /// The columns that a tab break advances, or the lines that another break does.
    int advance = 0;

    bool IsTab() const { return attribute.GetBrk() == CorvuGui::TBrk::Tab; }
    /// A break in plain text: a TAB for each column, or CR LF for each line.
    CStringW GetBreakText() const;
};

/// Goes through a formatted text run by run; each step is a cancellation point.
class TRunWalker
{
public:
    using TPage = TSuperTextGuts::TPage;

    explicit TRunWalker(const TSuperTextGuts& text) : TRunWalker(text, {0}, text.GetLength()) {}
    /// The range is clipped to the text. Its start counts as the start of a line.
    TRunWalker(const TSuperTextGuts& text, TPage start, int end);

    /// Nothing at the end.
    std::optional<TRun> Next();

    /// Where the walker stands: just after the last run.
    TPage GetPlace() const { return m_place; }
    bool AtEnd() const { return m_place.position >= m_end; }

private:
    TRun PassBreak(CorvuGui::TSuperAttribute attribute);

    const TSuperTextGuts& m_text;
    TPage m_place;
    int m_end;
    int m_column = 0;
};

} // namespace CorvuPrivate
