#include "mirel/app/dialogs/dlg_data.h"

#include "mirel/model/name_rules.h"

CDlgData::EMode CDlgData::GetMode() const
{
    return m_loadedCount == 0 ? EMode::Add : m_loadedCount == 1 ? EMode::EditOne : EMode::EditSeveral;
}

bool CDlgData::IsNewID(const char* id) const
{
    return IsAdding() || (!IsEditingSeveral() && !EqualNoCase(id, m_loadedID));
}

void CDlgData::FreezeCount(int editId, int spinId)
{
    SetReadOnly(editId);
    EnableDlgItem(spinId, false);
}

void CDlgData::SaveComment(const CString& source, CString& target) const
{
    if (IsEditingSeveral())
        ReadMultiSel(source, target);
    else
        target = source;
}
