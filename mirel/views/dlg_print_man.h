#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/app/window_index.h"

/// "Print What?": chooses the windows to print, and those among them to print once for every schedule.
class CDlgPrintMan : public CDlgA
{
public:
    /// The controls of the first window; those of the others follow.
    enum TControl { idPrintFirst = 670, idPageSetupFirst = 680, idAllSchedulesFirst = 690 };

    explicit CDlgPrintMan(QWidget* parent = nullptr);

    /// After OK: prints without further questions, one job a window and schedule. A job that fails or is
    /// cancelled is left out and the others print; only a refusal to print without a printer ends them all.
    /// The active schedule is the same afterwards.
    void PrintSelected();

protected:
    void OnInitDialog() override;

private:
    void UpdateWindowControls(EWindow window);
    void OnPageSetup(EWindow window);

    // A bit for each window.
    int m_print = 0;
    int m_printAll = 0;
};
