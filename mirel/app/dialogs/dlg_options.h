#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// The confirmation level and the font of the windows. The caller keeps the settings.
class CDlgOptions : public CDlgA
{
public:
    CDlgOptions(const char* face, int size, int confirmLevel);

    CString m_face;
    int m_size = 0; ///< in points
    int m_confirmLevel = 0;

protected:
    void OnInitDialog() override;
};
