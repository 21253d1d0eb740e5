#pragma once

#include "corvu/gui/printing/margin.h"

/// The Gantt chart's margins, with the grid of pages that it may be spread over.
class TMarginGantt : public CorvuGui::TMargin
{
public:
    /// The most pages in either direction.
    static constexpr int kMaxPages = 10;

    using TMargin::TMargin;

    std::unique_ptr<TMargin> Clone() const override;
    /// Plain margins leave the grid as it is.
    void Copy(const TMargin& other) override;
    /// A stored count outside the range becomes the nearest one inside.
    void LoadReg() override;
    void SaveReg() const override;

    int m_pagesPerRow = 1;
    int m_pagesPerColumn = 1;
    /// No page break falls between the machines of a workcenter.
    bool m_doNotSplit = true;
};
