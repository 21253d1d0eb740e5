#pragma once

#include "mirel/model/basic_types.h"
#include "mirel/views/view_smart.h"

class TGanttDrag;
class TGanttPainter;
class TOperation;

/// The Gantt chart of the active schedule: a row for each machine under a time ruler. Operations can be
/// dragged within their workcenter, and the chart prints on a grid of pages.
class CViewGantt : public CViewSmart
{
public:
    class TDDGantt;
    struct TPosition;

    /// The bits of the user's setting.
    enum EDisplayFlag { kGridLines = 1, kJobNames = 2, kLateJobs = 4, kStatusPairs = 8 };

    explicit CViewGantt(CFrmSmart& frame);
    /// Stores the display flags.
    ~CViewGantt() override;

    /// About the chart's height, in units of the vertical scale.
    static int GetRowUnits();

    /// Chooses the scales that show the whole schedule. False when there is none, or when the window is
    /// hidden or minimised.
    bool ZoomToFit() override;

    TDDGantt& GetScreenLayout();
    /// Whether an operation has been held long enough for the release to drop it.
    bool IsDragging() const;

protected:
    CDocTmpSmart* GetFileTemplate() const override { return nullptr; }
    std::unique_ptr<TDDSmart> CreateDrawData(bool printer) override;
    void UpdateLayout() override;
    void OnDoubleClickAt(Qt::KeyboardModifiers keys, QPoint point) override;

    QRect GetBodyRect(CorvuGui::TDrawContext& dc, const QRect& outer, TDDSmart& layout) override;
    QSize GetExtent(CorvuGui::TDrawContext& dc, TDDSmart& layout) override;
    void DrawBody(CorvuGui::TDrawContext& dc, QSize size, TDDSmart& layout) override;
    void DrawHeader(int strip, CorvuGui::TDrawContext& dc, QSize size, TDDSmart& layout) override;
    void DrawCorner(CorvuGui::TDrawContext& dc, TDDSmart& layout) override;

    int GetPageMapHeight(CorvuGui::TDrawContext& dc, TDDSmart& layout,
                         const CorvuGui::TMargin& margins) override;
    int CountPages(CorvuGui::TDrawContext& dc, TDDSmart& layout, const CorvuGui::TMargin& margins) override;
    void DrawPageMap(CorvuGui::TDrawContext& dc, TDDSmart& layout) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// The pages of the printout.
    struct TPageGrid
    {
        int columns = 1;
        int rows = 1;
        bool doNotSplit = true;
        TTime timePerColumn = 1;
        /// What stands for one page in the map below each.
        QSize mapCell;

        bool IsSinglePage() const { return columns == 1 && rows == 1; }
    };

    void AddZoomCommands(unsigned zoomIn, unsigned zoomOut, double TDDGantt::*scale);
    void AddDisplayCommand(unsigned id, EDisplayFlag flag, bool (*applies)());
    /// A schedule must be active.
    TGanttPainter CreatePainter(CorvuGui::TDrawContext& dc, TDDSmart& layout) const;
    void DrawPageGrid(CorvuGui::TDrawContext& dc, QPoint currentCell) const;

    int m_displayFlags;
    TPageGrid m_pages;
    std::unique_ptr<TGanttDrag> m_drag;
    /// The time that the chart spans.
    TTime m_layoutLength = 1;
};
