#pragma once

#include "plugins/vq/phase.h"

#include <QDialog>

#include <memory>

namespace Ui {
class VQDlg;
}

namespace Vq {

/// Shows which phase of the run is under way. It takes no input.
class CVQDlg : public QDialog
{
public:
    CVQDlg();
    ~CVQDlg() override;

    /// Shows the dialog below the middle of the screen, clear of the workbench's own run dialog.
    void Create();
    /// Marks the phase and paints at once, as no event loop runs while the solver works.
    void ShowPhase(TPhase phase);

private:
    void OnInitDialog();
    void WaitUntilExposed();

    std::unique_ptr<Ui::VQDlg> m_ui;
};

} // namespace Vq
