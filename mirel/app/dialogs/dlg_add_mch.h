#pragma once

#include "mirel/app/dialogs/dlg_data.h"

class TMachine;
class TWorkcenter;

/// Adds or edits machines. To add, preset the public fields; after OK they describe `m_count` new
/// machines of `GetWorkcenter()`.
class CDlgAddMch : public CDlgData
{
public:
    CDlgAddMch();

    void LoadMachine(const TMachine& machine);
    void SaveMachine(TMachine& machine) const;

    /// The workcenter that `m_workcenterName` named when the dialog opened; null if none.
    TWorkcenter* GetWorkcenter() const { return m_workcenter; }
    /// After OK: whether the one machine being edited gets another name.
    bool IsIDChanged() const;

    CString m_workcenterName;
    CString m_name;
    CString m_comment;
    int m_count = 1;
    int m_release = 0;
    CString m_status;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;

private:
    TWorkcenter* m_workcenter = nullptr;
};
