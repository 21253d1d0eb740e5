#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/plugin.h"

class CTreePlug;
class QTreeWidgetItem;

/// The Plug-In Manager: edits the plug-in list as a tree, and stores it on OK only.
class CDlgPluginMan : public CDlgA
{
public:
    CDlgPluginMan();

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem& GetSelectedItem() const;
    void OnSelectionChanged();
    /// Shows the selected item, and drops what was not committed.
    void SelectCurrent();
    void Select(QTreeWidgetItem& item);
    /// Stores the controls' values in the current item; false when one is refused.
    bool Commit();
    void ShowDescriptor();

    void OnNewFolder();
    void OnNewPlugin();
    void OnAdvanced();
    void OnCopy();
    void OnRemove();
    void OnImport();
    void OnExport();
    void OnDrop(QTreeWidgetItem& dragged, QTreeWidgetItem& target, bool copy);

    CTreePlug& m_tree;
    /// The plug-in item that the working descriptor belongs to, or null.
    QTreeWidgetItem* m_current = nullptr;
    TPlugin m_plugin;
};
