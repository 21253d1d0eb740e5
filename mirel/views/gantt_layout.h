#pragma once

#include "mirel/views/view_gantt.h"

#include <unordered_map>

class TMachine;
class TWorkcenter;

/// Where a machine's row lies, in pixels from the top of its page. The screen is one endless page.
struct CViewGantt::TPosition
{
    int page = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const TPosition&) const = default;
};

/// How the Gantt chart maps times and machines to the pixels of one device. It draws nothing.
class CViewGantt::TDDGantt : public CViewSmart::TDDSmart
{
public:
    /// Where something lies with respect to a band of rows.
    enum class EPlace { Above, Within, Below };

    using TDDSmart::TDDSmart;

    /// Stops at a limit far outside any window, so that the result can be added to.
    int TimeToX(TTime time) const;
    /// The time that passes over x pixels.
    double XToTime(int x) const { return x / m_horizontalScale; }

    static QFont CreateRulerFont(const CorvuGui::TDrawContext& dc);
    /// Chooses the closest ticks whose labels, up to the largest time, do not crowd each other.
    void ComputeRulerSteps(CorvuGui::TDrawContext& dc, TTime largestTime);
    /// Limits the ticks to the current page, or on screen to what is exposed.
    void ComputeRulerRange(const CorvuGui::TDrawContext& dc, TTime layoutLength);

    /// Gives every machine its row; false when they do not fit on so many pages. `keepTogether` forbids
    /// a page break within a workcenter.
    bool LayoutRows(double verticalScale, int pageHeight, int pageLimit, bool keepTogether);
    /// Lays the rows out at the largest scale that fits, to within 1; false when not even the lowest does.
    bool FitScale(double lowest, double highest, int pageHeight, int pageLimit, bool keepTogether);

    /// False when the machine has no row.
    bool GetPosition(const TMachine* machine, TPosition& position) const;
    /// The same, and false too when the row is on another page than the current one.
    bool GetShownPosition(const TMachine* machine, TPosition& position) const;

    /// Rows on earlier pages lie above every band, and those on later ones below. A row that only touches
    /// the band lies within it.
    EPlace Locate(const TMachine* machine, const QRect& band) const;
    EPlace Locate(const TWorkcenter& workcenter, const QRect& band) const;

    /// At least a pixel wide; empty when the operation is not placed or its row is not shown.
    QRect GetOperationRect(const TOperation& operation) const;
    /// The same for an operation that is known to lie in this row.
    QRect GetOperationRect(const TOperation& operation, const TPosition& row) const;

    double m_horizontalScale = 1; ///< pixels per time unit
    double m_verticalScale = 1;
    int m_barHeight = 1;
    int m_gap = 1;
    int m_totalHeight = 1; ///< of the last page
    int m_pageCount = 1;

    // What the page being drawn shows.
    int m_pageRow = 0;
    TTime m_firstTime = 0;
    TTime m_lastTime = 0;

    TTime m_minorStep = 1;
    TTime m_majorStep = 1; ///< between the ticks that have a label
    int m_rulerLabelHeight = 0;
    TTime m_firstTick = 0;
    TTime m_endOfTicks = 0;

private:
    std::unordered_map<const TMachine*, TPosition> m_positions;
};
