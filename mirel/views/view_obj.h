#pragma once

#include "mirel/views/view_smart.h"

#include <vector>

class TObjectivePlot;
class TSchedule;

/// The Objective Chart: compares the logged schedules on the chosen objectives. In its legend a box shows
/// or hides a schedule, and a button activates it.
class CViewObj : public CViewSmart
{
public:
    /// An entry of the legend.
    struct TRectData
    {
        QRect entry;
        QRect box;
        TSchedule* schedule;
    };
    using TArrRD = std::vector<TRectData>;

    explicit CViewObj(CFrmSmart& frame) : CViewSmart(frame) {}

    void SetObjectiveMask(int mask) override;
    void OnDeleteContents() override;

    /// As it is on screen; empty while no schedule is active.
    const TArrRD& GetLegend();
    TObjectivePlot CreatePlot() const;

protected:
    CDocTmpSmart* GetFileTemplate() const override { return nullptr; }
    std::unique_ptr<TDDSmart> CreateDrawData(bool printer) override;
    QSize GetExtent(CorvuGui::TDrawContext& dc, TDDSmart& layout) override;
    int CountPages(CorvuGui::TDrawContext& dc, TDDSmart& layout, const CorvuGui::TMargin& margins) override;
    void DrawBody(CorvuGui::TDrawContext& dc, QSize size, TDDSmart& layout) override;
    void OnClickAt(Qt::KeyboardModifiers keys, QPoint point) override;
    void OnDoubleClickAt(Qt::KeyboardModifiers keys, QPoint point) override;

private:
    struct TDDObj : TDDSmart
    {
        using TDDSmart::TDDSmart;

        int chartSide = 0;
        TArrRD legend;
    };

    /// Returns the drawing's extent.
    static QSize ComputeLayout(CorvuGui::TDrawContext& dc, QSize area, TDDObj& layout);
    /// The schedule whose entry or box lies at the point; null if none.
    TSchedule* FindInLegend(QRect TRectData::*part, QPoint point);

    unsigned m_objectiveMask = 0;
};
