#pragma once

#include "mirel/app/dialogs/dlg_a.h"

class TJob;
class TOperation;

/// Adds an operation to a job or edits one. OK changes the job's route itself; the caller clears the
/// schedules before, and tells the document afterwards.
class CDlgAddOper : public CDlgA
{
public:
    /// Adds at a position that counts from 1.
    CDlgAddOper(TJob& job, int position);
    explicit CDlgAddOper(TOperation& operation);

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override;

private:
    CDlgAddOper(TJob& job, TOperation* operation, int position);

    void ProposeWorkcenter();

    TJob& m_job;
    TOperation* m_operation; ///< null when adding
    int m_position = 1;
    CString m_workcenterName;
    int m_time = 1;
    CString m_status;
};
