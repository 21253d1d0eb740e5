#include "mirel/views/legend_layout.h"

#include "corvu/gui/drawing/rect_edges.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr int kMinChartSide = 150;
constexpr int kEntryPaddingsPerInch = 12;

} // namespace

TLegendLayout::TLegendLayout(QSize area, QSize nameSize, int count, int dpi)
    : m_count(count), m_unit(nameSize.height() + dpi / kEntryPaddingsPerInch),
      m_cell(3 * m_unit + nameSize.width(), m_unit), m_gap(m_unit, m_unit / 2), m_extent(area)
{
    using enum EPlace;
    EPlace place = GetChartSide(area, Right) > GetChartSide(area, Below) ? Right : Below;
    if (GetChartSide(area, place) < kMinChartSide) {
        place = area.width() > area.height() ? Right : Below;
        m_extent = area.expandedTo(GetLegendSize(area, place) + QSize(kMinChartSide, kMinChartSide))
                       .expandedTo(GetLegendSize(area, place == Right ? Below : Right));
    }
    m_chartSide = GetChartSide(m_extent, place);

    const QPoint corner = place == Right ? QPoint(m_chartSide, 0) : QPoint(0, m_chartSide);
    m_firstCell = corner + QPoint(m_unit, m_unit);
    const int height = m_extent.height() - m_unit - m_firstCell.y();
    m_perColumn = std::max((height + m_gap.height()) / (m_unit + m_gap.height()), 1);
}

QSize TLegendLayout::GetLegendSize(QSize area, EPlace place) const
{
    // A legend at the right is one below with width and height exchanged.
    const auto turned = [place](QSize size) { return place == EPlace::Right ? size.transposed() : size; };
    const QSize cell = turned(m_cell);
    const QSize gap = turned(m_gap);
    const int perRow =
        std::max((turned(area).width() - 2 * m_unit + gap.width()) / (cell.width() + gap.width()), 1);
    const int rows = (m_count - 1) / perRow + 1;
    return turned({0, rows * cell.height() + (rows - 1) * gap.height() + 2 * m_unit});
}

int TLegendLayout::GetChartSide(QSize area, EPlace place) const
{
    const QSize rest = area - GetLegendSize(area, place);
    return std::min(rest.width(), rest.height());
}

QRect TLegendLayout::GetCell(int entry) const
{
    const QSize pitch = m_cell + m_gap;
    return {m_firstCell + QPoint(entry / m_perColumn * pitch.width(), entry % m_perColumn * pitch.height()),
            m_cell};
}

QRect TLegendLayout::GetBoxRect(int entry) const
{
    return Deflated(QRect(GetCell(entry).topLeft(), QSize(m_unit, m_unit)), m_unit / 6, m_unit / 6);
}

QRect TLegendLayout::GetEntryRect(int entry) const
{
    return GetCell(entry).adjusted(m_unit, 0, 0, 0);
}
