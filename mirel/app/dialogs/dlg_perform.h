#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// The modeless window with the values of the active schedule; `UpdateData(false)` refreshes them. It
/// shows itself when constructed, and closes through `CAppMirel::ClosePerformanceWindow`.
class CDlgPerform : public CDlgA
{
public:
    explicit CDlgPerform(QWidget* parent = nullptr);

protected:
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override;
};
