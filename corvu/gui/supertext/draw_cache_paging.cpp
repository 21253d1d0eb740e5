// The page breaks of a TSuperText::TDrawCache. A page's start is settled only while that page is filled:
// it may still reach back for a paragraph that the page before had to cut.

#include "corvu/gui/supertext/draw_cache.h"

#include "corvu/gui/supertext/run_walker.h"

#include <algorithm>

namespace CorvuGui {

using CorvuPrivate::TRun;
using CorvuPrivate::TRunWalker;

namespace {

/// Walks past the next line and returns the break that ends it; the end of the text ends a paragraph.
TRun PassLine(TRunWalker& walker)
{
    while (const auto run = walker.Next()) {
        if (run->attribute.EndsLine())
            return *run;
    }
    return {TSuperAttribute().WithBreak(TBrk::Paragraph, 0), {}};
}

} // namespace

void TSuperText::TDrawCache::StartPaging()
{
    const std::scoped_lock lock(m_sync);
    m_pages.RemoveAll();
    m_paging = {m_text.m_guts.heading, m_text.m_guts.heading};
}

bool TSuperText::TDrawCache::ProcessNextPage(int pageHeight)
{
    const std::scoped_lock lock(m_sync);
    const TGuts& guts = m_text.m_guts;
    if (m_paging.nextPageStart == TPage()) {
        if (!m_pages.IsEmpty())
            return false;
        StartPaging();
    }

    FillPage(std::max(pageHeight, m_headingHeight + m_lineHeight) - m_headingHeight);
    if (m_paging.nextPageStart.position < guts.realLength)
        return true;
    m_pages.Add({guts.GetLength()});
    m_paging = {};
    return false;
}

void TSuperText::TDrawCache::FillPage(int room)
{
    const TGuts& guts = m_text.m_guts;
    TRunWalker walker(guts, m_paging.nextPageStart, guts.GetLength());
    bool keeping = m_paging.carriedHeight > 0 && m_paging.carriedHeight <= room - m_lineHeight;
    std::optional<TPage> paragraphStart;
    int sinceParagraph = 0;
    for (std::int64_t y = 0;;) {
        const TRun lineEnd = PassLine(walker);
        y += GetHeightOf(lineEnd);
        if (lineEnd.attribute.GetBrk() == TBrk::Paragraph) {
            paragraphStart = walker.GetPlace();
            sinceParagraph = 0;
        } else if (paragraphStart) {
            sinceParagraph += m_lineHeight;
        }
        if (walker.AtEnd())
            break;

        const auto isFull = [&] { return y > room - m_lineHeight - (keeping ? m_paging.carriedHeight : 0); };
        // A paragraph that overflows this page too is better left where it began.
        if (isFull() && !paragraphStart)
            keeping = false;
        if (isFull())
            break;
    }
    m_pages.Add(keeping ? m_paging.paragraphStart : m_paging.nextPageStart);
    m_paging = {paragraphStart.value_or(walker.GetPlace()), walker.GetPlace(), sinceParagraph};
}

int TSuperText::TDrawCache::GetPageCount() const
{
    const std::scoped_lock lock(m_sync);
    const bool finished = !m_pages.IsEmpty() && m_paging.nextPageStart == TPage();
    return finished ? m_pages.GetUpperBound() : 0;
}

std::pair<TSuperText::TPage, TSuperText::TPage> TSuperText::TDrawCache::GetPageBounds(int page) const
{
    const std::scoped_lock lock(m_sync);
    return {m_pages[page], m_pages[page + 1]};
}

} // namespace CorvuGui
