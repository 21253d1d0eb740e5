#pragma once

#include "corvu/gui/printing/dlg_print.h"

class TMarginGantt;

/// The Gantt chart's print and page-setup dialog, which also asks for the grid of pages. Its margins must be
/// a `TMarginGantt`.
class CDlgPrintGantt : public CorvuGui::CDlgPrint
{
public:
    enum TGanttControl {
        idDoNotSplit = 1067,
        idPagesGroup = 1068,
        idPagesPerRow = 1069,
        idPagesPerRowSpin = 1070,
        idPagesPerColumn = 1071,
        idPagesPerColumnSpin = 1072,
    };

    explicit CDlgPrintGantt(bool setupOnly, QWidget* parent = nullptr);

    CString GetToolTip(int id) override;

protected:
    void OnInitDialog() override;
    void LoadAdditionalData() override;
    int SaveAdditionalData() override;

private:
    TMarginGantt& GetGrid() const;
    /// False, with the count unchanged, when the edit holds no valid one.
    bool ReadPageCount(int id, int& count) const;
    void UpdateSplitEnable();
    void OnGridChanged();
};
