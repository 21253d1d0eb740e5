#pragma once

#include <QRect>

/// How the objective chart's square and its legend share an area. The legend goes to the right or below,
/// whichever leaves the larger square; an area that is too small grows.
class TLegendLayout
{
public:
    /// For `count` entries whose names are at most `nameSize` large, on a device of that resolution.
    TLegendLayout(QSize area, QSize nameSize, int count, int dpi = 96);

    QSize GetExtent() const { return m_extent; }
    /// The chart's square has its top-left corner at (0, 0).
    int GetChartSide() const { return m_chartSide; }

    /// The entry's check box, and the button to the right of it.
    QRect GetBoxRect(int entry) const;
    QRect GetEntryRect(int entry) const;

private:
    enum class EPlace { Below, Right };

    /// What the legend takes from the area: a height alone when below, a width alone at the right.
    QSize GetLegendSize(QSize area, EPlace place) const;
    int GetChartSide(QSize area, EPlace place) const;
    QRect GetCell(int entry) const;

    int m_count;
    /// The height of an entry, which is also the margin and the measure of the gaps.
    int m_unit;
    QSize m_cell;
    QSize m_gap;

    QSize m_extent;
    int m_chartSide;
    QPoint m_firstCell;
    int m_perColumn;
};
