#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/basic_types.h"

/// What the job, workcenter and machine dialogs share. Such a dialog adds objects until one is loaded
/// into it. With several loaded, a value that differs among them shows as an empty field, and unless that
/// is filled in every object keeps its own.
class CDlgData : public CDlgA
{
public:
    enum class EMode { Add, EditOne, EditSeveral };

    EMode GetMode() const;
    bool IsDUMultiSel(const CorvuGui::TDataUnit&) override { return IsEditingSeveral(); }

protected:
    using CDlgA::CDlgA;

    bool IsAdding() const { return GetMode() == EMode::Add; }
    bool IsEditingSeveral() const { return GetMode() == EMode::EditSeveral; }

    /// Counts one more loaded object and returns its index.
    int CountLoaded() { return m_loadedCount++; }

    /// Whether the ID in the dialog names something new, and so must not be taken already.
    bool IsNewID(const char* id) const;
    /// Shows a count that cannot be changed.
    void FreezeCount(int editId, int spinId);
    /// An empty comment is the mixed one only while several objects are edited.
    void SaveComment(const CString& source, CString& target) const;

    /// The name of the first object loaded.
    CString m_loadedID;

private:
    int m_loadedCount = 0;
};
