#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// A question with three answers: DoModal gives IDOK, IDNO or IDCANCEL.
class CDlg3Button : public CDlgA
{
public:
    enum ETemplate {
        kClearingSequences = 128,  ///< save and proceed, discard and proceed, cancel
        kScheduleConflict = 129,   ///< save new, overwrite, discard the new schedule
        kRenamingWorkcenter = 130, ///< move the operations, orphan them, keep the name
    };

    /// Unless saving is allowed, the first answer is disabled and the second is the default.
    explicit CDlg3Button(ETemplate question, bool saveAllowed = true);

protected:
    void OnInitDialog() override;

private:
    bool m_saveAllowed;
};
