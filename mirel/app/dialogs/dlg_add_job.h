#pragma once

#include "mirel/app/dialogs/dlg_data.h"
#include "mirel/model/id.h"
#include "mirel/model/route.h"

class TJob;

/// Adds or edits jobs. To add, preset `m_id.m_name` and `m_route`, and after OK call `SaveJob` for each
/// of `m_count` new jobs.
class CDlgAddJob : public CDlgData
{
public:
    CDlgAddJob();

    void LoadJob(const TJob& job);
    /// May replace the job's operations.
    void SaveJob(TJob& job) const;

    bool IsDUNeeded(const CorvuGui::TDataUnit& unit) override;
    void SaveDU(const CorvuGui::TDataUnit& unit) override;

    TID m_id{EKind::Job};
    /// Empty while the jobs being edited have different routes.
    TRoute m_route;
    int m_count = 1;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override;

private:
    void OnCountChanged();
    void EditRoute();
    void LoadRoute();
    void RefreshRoute();
    bool MoveTimeIntoRoute();
    bool AcceptRoute();
    void BuildSingleOperation();

    bool m_singleOperation;
    int m_release = 0;
    int m_due = 0;
    int m_weight = 1;
    int m_time = 1;
    CString m_status;
    int m_loadedRoutes = 0;
};
