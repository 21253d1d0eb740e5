#include "corvu/gui/supertext/run_walker.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/threads/thread.h"

#include <algorithm>

namespace CorvuPrivate {

using CorvuGui::TBrk;

CStringW TRun::GetBreakText() const
{
    CStringW result;
    for (int step = 0; step < advance; ++step)
        result += IsTab() ? Corvu::strTabW : Corvu::strEolW;
    return result;
}

TRunWalker::TRunWalker(const TSuperTextGuts& text, TPage start, int end)
    : m_text(text), m_place{std::max(start.position, 0), start.attribute.WithoutBreak()},
      m_end(std::min(end, text.GetLength()))
{}

std::optional<TRun> TRunWalker::Next()
{
    CorvuThread::CThread::Break();
    while (!AtEnd()) {
        const TSuperTextGuts::TToken token = m_text.ReadNextToken(m_place.position, m_end);
        if (token.IsText())
            return TRun{m_place.attribute, token.text, m_column};
        if (!token.attribute.IsBreak())
            m_place.attribute = token.attribute;
        // Texts joined beyond the last column hold tabs that lead nowhere; the cell just goes on.
        else if (token.attribute.EndsLine() || token.attribute.GetColumn() > m_column)
            return PassBreak(token.attribute);
    }
    return std::nullopt;
}

TRun TRunWalker::PassBreak(CorvuGui::TSuperAttribute attribute)
{
    TRun run{attribute, {}, m_column};
    if (run.IsTab()) {
        run.advance = attribute.GetColumn() - m_column;
        m_column = attribute.GetColumn();
    } else {
        run.advance = attribute.GetBrk() == TBrk::Paragraph ? m_text.lineSkipCount : 1;
        m_column = 0;
    }
    return run;
}

} // namespace CorvuPrivate
