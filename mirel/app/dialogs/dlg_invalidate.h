#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// Asks whether a job may lose the operations that make its route invalid. DoModal gives IDOK, IDCANCEL
/// or `kOkToAll`.
class CDlgInvalidate : public CDlgA
{
public:
    static constexpr int kOkToAll = 1010;

    explicit CDlgInvalidate(const char* jobName);
};
