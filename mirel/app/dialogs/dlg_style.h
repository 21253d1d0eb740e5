#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/id.h"

class TSchedule;

/// Edits the colour of a job, workcenter or schedule, and a schedule's name and running time.
class CDlgStyle : public CDlgA
{
public:
    /// Both return true on OK, and only then change the object.
    static bool EditStyle(TID& object);
    static bool EditSchedule(TSchedule& schedule);

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override;

private:
    CDlgStyle(const TID& object, int time);

    bool IsSchedule() const { return m_id.m_kind == EKind::Schedule; }
    void OnSliderMoved(int channel);
    void OnChannelTyped(int channel);

    TID m_id;
    CString m_loadedName;
    int m_time = 1;
};
