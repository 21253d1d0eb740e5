#pragma once

#include "mirel/model/plugin.h"

#include <QTreeWidget>

/// The plug-in list as the tree of submenus and plug-ins that the Heuristic menu shows. No two children of
/// an item have the same name, whatever its case. The tree also serves without being shown.
class CTreePlug : public QTreeWidget
{
public:
    explicit CTreePlug(QWidget* parent = nullptr);

    /// Makes the root and selects it. With `load` the stored list goes below it; a damaged entry is
    /// reported and left out.
    void Fill(bool load);
    /// Replaces the stored list in one step. A failure is reported, and leaves the old list.
    bool SaveToRegistry() const;

    QTreeWidgetItem* GetRoot() const { return topLevelItem(0); }
    /// The plug-ins at and below the item, in the menu's order.
    static std::vector<TPlugin> GetPlugins(const QTreeWidgetItem& item);

    /// Puts a plug-in at its menu path, in the place of one with its name. Submenus are made as needed, and
    /// replace plug-ins that have their names.
    void InsertIntoTree(const TPlugin& plugin);
    /// False, with the descriptor unchanged, for a submenu and the root.
    static bool LoadFromTreeItem(const QTreeWidgetItem& item, TPlugin& plugin);
    /// Makes the item that plug-in; its name and place stay.
    static void AttachRecord(QTreeWidgetItem& item, const TPlugin& plugin);
    static bool IsPluginItem(const QTreeWidgetItem& item);

    /// The child of that name other than `skipped`, or null.
    static QTreeWidgetItem* FindChild(const QTreeWidgetItem& parent, const CString& name,
                                      const QTreeWidgetItem* skipped = nullptr);
    static bool HasSiblingNamed(const QTreeWidgetItem& item, const CString& name);
    static void MakeNameUnique(QTreeWidgetItem& item);

    /// Where an item goes: it becomes this child of the parent.
    struct TPlace
    {
        QTreeWidgetItem* parent;
        int index;
    };
    static TPlace PlaceAfter(QTreeWidgetItem& item);
    /// After a plug-in, and first in a submenu.
    static TPlace InsertionPlace(QTreeWidgetItem& item);

    // After these two the caller makes the name unique.
    /// A submenu, until a record is attached to it.
    static QTreeWidgetItem& InsertItem(const CString& name, TPlace place);
    /// Copies the item with all that is below it, and returns the copy.
    static QTreeWidgetItem& CopyItem(const QTreeWidgetItem& source, TPlace place);

    // These two report their failures. After one, or an interruption, nothing has changed.
    /// Writes the plug-ins at and below the item, with their files, as an algorithm pack.
    static bool ExportPack(const CString& path, const QTreeWidgetItem& item);
    /// Installs the pack's files below the plug-in root and adds its plug-ins to the tree, which the caller
    /// then saves.
    bool ImportPack(const CString& path);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    static void MarkBold(QTreeWidgetItem& item, bool bold);
    void Rename(const QModelIndex& index, QString name);
};
