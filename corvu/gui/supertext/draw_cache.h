#pragma once

#include "corvu/gui/drawing/font_descriptor.h"
#include "corvu/gui/supertext/font_family.h"

#include <cstddef>
#include <deque>

namespace CorvuPrivate {
struct TRun;
}

namespace CorvuGui {

/// A text's fonts, layout and pages for one device resolution. Any thread may use it.
class TSuperText::TDrawCache
{
public:
    /// Lays the text out. The context's text colour stays the default colour for as long as the cache lives.
    TDrawCache(const TSuperText& text, TDrawContext& dc);

    bool Fits(const TDrawContext& dc) const;
    /// The line height.
    int GetYFont() const { return m_lineHeight; }
    int GetHeadingHeight() const { return m_headingHeight; }
    QSize GetExtent() const { return m_extent; }
    /// Where each column starts, and then where the last one ends.
    const Corvu::CIntArray& GetTabPositions() const { return m_tabPositions; }

    /// The index of the family, which is added when it is new. Family 0 is the text's own.
    int AddFontFamily(const TFontDescriptor* descriptor, int size = TFontDescriptor::kOwnHeight);
    const QFont& GetFont(int family, const TDrawContext& dc, bool bold, bool italic);

    /// A block for a derived text's own use: zeroed on the first request, the same block from then on.
    void* AllocateExtraData(std::size_t size);
    /// Null until it was allocated.
    void* GetExtraData() const;

    /// A bar in the text colour along the bottom of the line whose top is at the point.
    void Underline(TDrawContext& dc, QPoint point, int width) const;
    /// Draws special characters, unless the point is m_ptSizeOnly, and returns their width.
    int DrawSpecialStr(TDrawContext& dc, std::u16string_view text, const QPoint& point, bool bold,
                       bool italic, bool underline);

private:
    friend class TSuperText;

    struct TPagingState
    {
        TPage paragraphStart;
        TPage nextPageStart;
        /// The height of the lines between the two.
        int carriedHeight = 0;
    };

    void Init(TDrawContext& dc);
    /// Selects the font of a run of characters and returns its width.
    int MeasureRun(TDrawContext& dc, const CorvuPrivate::TRun& run);
    /// Draws a run, measured just before, with its background and underline.
    void DrawRun(TDrawContext& dc, const CorvuPrivate::TRun& run, QPoint point, int width);
    void DrawSegment(TDrawContext& dc, QPoint origin, TPage start, int end);
    int GetHeightOf(const CorvuPrivate::TRun& lineEnd) const;

    void StartPaging();
    bool ProcessNextPage(int pageHeight);
    void FillPage(int room);
    int GetPageCount() const;
    /// The start of the page and that of the next.
    std::pair<TPage, TPage> GetPageBounds(int page) const;

    const TSuperText& m_text;
    int m_dpiX;
    int m_dpiY;
    COLORREF m_defaultColor;
    int m_lineHeight = 0;
    int m_headingHeight = -1;
    Corvu::CIntArray m_tabPositions;
    QSize m_extent;

    // The lock guards all that changes after the layout.
    mutable std::recursive_mutex m_sync;
    std::deque<TFontFamily> m_families;
    std::unique_ptr<std::byte[]> m_extraData;
    CArray<TPage> m_pages;
    TPagingState m_paging;
};

} // namespace CorvuGui
