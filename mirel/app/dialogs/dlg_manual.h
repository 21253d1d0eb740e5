#pragma once

#include "mirel/app/dialogs/dlg_a.h"

class TMachine;
class TSchedule;

/// Enters a schedule by hand, machine by machine. It ends with OK only when the schedule can be evaluated
/// and its name is free or may be overwritten.
class CDlgManual : public CDlgA
{
public:
    /// The schedule has a sequence for every machine and is not in the log book. It is changed in place,
    /// so the caller discards it on Cancel.
    explicit CDlgManual(TSchedule& schedule);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    bool StoreSequence();
    void OnMachineChanged();
    void StepMachine(int step);

    TSchedule& m_schedule;
    TMachine* m_machine = nullptr;
    int m_time = 1;
};
