#pragma once

#include "mirel/app/dialogs/dlg_data.h"
#include "mirel/model/id.h"
#include "mirel/model/setup_matrix.h"

class TWorkcenter;

/// Adds a workcenter or edits some. To add, preset `m_id.m_name`, and after OK make
/// `TWorkcenter(m_id, m_count, m_release, m_status[0])` with `m_setups`.
class CDlgAddWkc : public CDlgData
{
public:
    CDlgAddWkc();

    void LoadWorkcenter(const TWorkcenter& workcenter);
    /// Everything but the name, which the caller changes together with the operations that bear it.
    void SaveWorkcenter(TWorkcenter& workcenter) const;

    bool IsDUNeeded(const CorvuGui::TDataUnit& unit) override;
    void SaveDU(const CorvuGui::TDataUnit& unit) override;

    TID m_id{EKind::Workcenter};
    int m_count = 1; ///< of machines
    int m_release = 0;
    CString m_status;
    TSetupMatrix m_setups;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override;

private:
    void EditSetups();

    bool m_idReadOnly;
    bool m_setupsEdited = false;
};
