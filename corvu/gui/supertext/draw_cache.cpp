#include "corvu/gui/supertext/draw_cache.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/supertext/column_widths.h"
#include "corvu/gui/supertext/run_walker.h"

#include <algorithm>
#include <cmath>

namespace CorvuGui {

using CorvuPrivate::LimitLength;
using CorvuPrivate::TRun;
using CorvuPrivate::TRunWalker;

namespace {

constexpr int kMinPadding = 2;
constexpr double kUnderlinesPerLine = 16;

QString TextOf(const TRun& run)
{
    return QStringView(run.text).toString();
}

} // namespace

TSuperText::TDrawCache::TDrawCache(const TSuperText& text, TDrawContext& dc)
    : m_text(text), m_dpiX(dc.GetDpiX()), m_dpiY(dc.GetDpiY()), m_defaultColor(dc.GetTextColor())
{
    const TDCStateSaver saver(dc);
    dc.SetFont(GetFont(AddFontFamily(text.m_guts.font), dc, false, false));
    m_lineHeight = dc.GetTextHeight();
    text.InitFontFamilies(*this);
    Init(dc);
}

bool TSuperText::TDrawCache::Fits(const TDrawContext& dc) const
{
    return dc.GetDpiX() == m_dpiX && dc.GetDpiY() == m_dpiY;
}

int TSuperText::TDrawCache::AddFontFamily(const TFontDescriptor* descriptor, int size)
{
    const std::scoped_lock lock(m_sync);
    const int index =
        std::ranges::find_if(m_families, [&](auto& family) { return family.Is(descriptor, size); }) -
        m_families.begin();
    if (index == std::ssize(m_families))
        m_families.emplace_back(descriptor, size);
    return index;
}

const QFont& TSuperText::TDrawCache::GetFont(int family, const TDrawContext& dc, bool bold, bool italic)
{
    const std::scoped_lock lock(m_sync);
    if (family < 0 || family >= std::ssize(m_families))
        AfxThrowInvalidArgException();
    return m_families[family].GetFont(dc, bold, italic);
}

void* TSuperText::TDrawCache::AllocateExtraData(std::size_t size)
{
    const std::scoped_lock lock(m_sync);
    if (!m_extraData)
        m_extraData = std::make_unique<std::byte[]>(size);
    return m_extraData.get();
}

void* TSuperText::TDrawCache::GetExtraData() const
{
    const std::scoped_lock lock(m_sync);
    return m_extraData.get();
}

void TSuperText::TDrawCache::Init(TDrawContext& dc)
{
    const TGuts& guts = m_text.m_guts;
    CorvuPrivate::TColumnWidths columns;
    for (int column = 0; column < guts.minTabWidths.GetSize(); ++column)
        columns.AddCell(column, column + 1, LimitLength(m_lineHeight * guts.minTabWidths[column]));

    const int padding = std::max(LimitLength(m_lineHeight * guts.padding), kMinPadding);
    int height = 0;
    int cellWidth = 0;
    std::optional<TRun> last;
    for (TRunWalker walker(guts);;) {
        if (m_headingHeight < 0 && walker.GetPlace().position >= guts.heading.position)
            m_headingHeight = height;
        const std::optional<TRun> run = walker.Next();
        if (!run)
            break;
        last = run;
        if (!run->attribute.IsBreak()) {
            cellWidth = LimitLength(cellWidth + MeasureRun(dc, *run));
            continue;
        }
        const int end = std::max(run->attribute.GetColumn(), run->column + 1);
        columns.AddCell(run->column, end, std::exchange(cellWidth, 0) + padding);
        if (run->attribute.EndsLine())
            height = LimitLength(height + GetHeightOf(*run));
    }
    if (last && !last->attribute.IsBreak())
        columns.AddCell(last->column, last->column + 1, cellWidth + padding);
    if (last && !last->attribute.EndsLine())
        height += m_lineHeight;

    m_tabPositions = columns.GetPositions();
    const int lastPadding = LimitLength(std::trunc(m_lineHeight * guts.padding));
    m_extent = {LimitLength(m_tabPositions[m_tabPositions.GetUpperBound()] - lastPadding), height};
}

int TSuperText::TDrawCache::GetHeightOf(const TRun& lineEnd) const
{
    return LimitLength(static_cast<double>(m_lineHeight) * lineEnd.advance);
}

int TSuperText::TDrawCache::MeasureRun(TDrawContext& dc, const TRun& run)
{
    const TSuperAttribute style = run.attribute;
    dc.SetFont(GetFont(0, dc, style.IsBold(), style.IsItalic()));
    if (style.IsSpecial())
        return DrawSpecialStr(dc, run.text, m_ptSizeOnly, style.IsBold(), style.IsItalic(), false);
    return dc.GetTextExtent(TextOf(run)).width();
}

void TSuperText::TDrawCache::DrawRun(TDrawContext& dc, const TRun& run, QPoint point, int width)
{
    const TSuperAttribute style = run.attribute;
    const COLORREF color = m_text.GetRealColor(dc, style.GetCIText());
    dc.SetTextColor(color == kAutoColor ? m_defaultColor : color);
    if (const COLORREF background = m_text.GetRealColor(dc, style.GetCIBack()); background != kAutoColor)
        dc.FillRect(QRect(point, QSize(width, m_lineHeight)), background);

    if (style.IsSpecial())
        DrawSpecialStr(dc, run.text, point, style.IsBold(), style.IsItalic(), false);
    else
        dc.TextOut(point.x(), point.y(), TextOf(run));
    if (style.IsUnderline())
        Underline(dc, point, width);
}

void TSuperText::TDrawCache::DrawSegment(TDrawContext& dc, QPoint origin, TPage start, int end)
{
    const TDCStateSaver saver(dc);
    QPoint offset;
    for (TRunWalker walker(m_text.m_guts, start, end); const auto run = walker.Next();) {
        if (run->attribute.EndsLine()) {
            offset = {0, LimitLength(offset.y() + GetHeightOf(*run))};
            continue;
        }
        const int column = std::min(run->attribute.GetColumn(), m_tabPositions.GetUpperBound());
        const int width = run->IsTab() ? m_tabPositions[column] - offset.x() : MeasureRun(dc, *run);
        DrawRun(dc, *run, origin + offset, width);
        offset.setX(LimitLength(offset.x() + width));
    }
}

void TSuperText::TDrawCache::Underline(TDrawContext& dc, QPoint point, int width) const
{
    const int thickness = CorvuMath::rint(m_lineHeight / kUnderlinesPerLine);
    dc.FillRect(QRect(point.x(), point.y() + m_lineHeight - thickness, width, thickness), dc.GetTextColor());
}

int TSuperText::TDrawCache::DrawSpecialStr(TDrawContext& dc, std::u16string_view text, const QPoint& point,
                                           bool bold, bool italic, bool underline)
{
    const bool sizeOnly = &point == &m_ptSizeOnly;
    int width = 0;
    for (const char16_t ch : text) {
        const QPoint position = point + QPoint(width, 0);
        width += m_text.DrawSpecial(dc, *this, ch, sizeOnly ? m_ptSizeOnly : position, bold, italic);
    }
    if (underline && !sizeOnly)
        Underline(dc, point, width);
    return width;
}

} // namespace CorvuGui
