#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// A question that the user may ask not to see again. DoModal gives IDYES, IDNO or IDCANCEL.
class CDlgConfirm : public CDlgA
{
public:
    /// Level 0 cannot be silenced, 1 is crucial and 2 ordinary. The help id names the question's text.
    CDlgConfirm(const char* text, int level, unsigned helpId = 0);

    /// After Yes or No: whether "Stop requesting confirmations of this kind" was ticked.
    bool m_stopAsking = false;

protected:
    void OnInitDialog() override;
    void OnHelp() override;

private:
    void Answer(int result);

    int m_level;
    unsigned m_helpId;
};
