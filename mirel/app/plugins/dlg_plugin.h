#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/app/plugins/plugin_files.h"
#include "mirel/model/plugin.h"

class QListWidget;
class QTreeWidgetItem;

/// "Algorithm Properties": edits a copy of a descriptor. The program and its files can be chosen in file
/// dialogs or dropped on the dialog.
class CDlgPlugin : public CDlgA
{
public:
    /// The name must differ from those of the siblings of the plug-in's item.
    CDlgPlugin(TPlugin plugin, const QTreeWidgetItem& item, QWidget* parent = nullptr);

    /// Complete after OK.
    const TPlugin& GetPlugin() const { return m_plugin; }

protected:
    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    void OnOK() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CheckName(CorvuGui::CDataExchange& dx) const;
    void ReadProgramAndFiles(CorvuGui::CDataExchange& dx);
    void ShowProgramAndFiles();

    /// Of the path that is shown; empty when that has none.
    CString GetProgramFolder() const;
    void UpdateControls();
    void SetProgram(const CString& path);
    /// Stops, with a message, at the first that cannot be added.
    void AddFiles(const TFileNames& paths);
    /// False, after a message, when the program's folder has no such file.
    bool AddFile(const CString& name, bool select);
    void OnBrowse();
    void OnAddFile();
    void OnRemoveFile();
    void OnDropFiles(const TFileNames& paths, QPoint point);
    bool CopyToVendorFolder();

    TPlugin m_plugin;
    const QTreeWidgetItem& m_item;
    QListWidget& m_files;
    bool m_copyFiles = false;
};
