#pragma once

#include "mirel/app/dialogs/dlg_a.h"

class TPlugin;

/// Asks for the objective and the time limit of one run. The objective is remembered for the next time.
class CDlgObj1 : public CDlgA
{
public:
    /// The descriptor's chosen objective is offered when the plug-in does not support the remembered one.
    explicit CDlgObj1(const TPlugin& plugin);

    int m_objective = 0;
    int m_timeLimit = 0;
};
