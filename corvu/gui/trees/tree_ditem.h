#pragma once

#include "corvu/gui/trees/ditem.h"
#include "corvu/gui/trees/tree_owner.h"

#include <set>

namespace CorvuGui {

class CDlgDitemDetails;

/// Shows TDitem objects, which it owns, in the folders that their directories name. The names in a folder
/// differ by more than their case.
class CTreeDitem : public CTreeOwner
{
public:
    /// A pick tree marks items; in an editable one the user creates, edits, renames, moves and deletes them.
    enum TType { typePick = 1, typeEdit = 2 };
    /// A folder is mixed when its children are in different states.
    enum TPickState { pickNone, pickMixed, pickAll };

    explicit CTreeDitem(TType type, QWidget* parent = nullptr);
    ~CTreeDitem() override;

    bool IsReadOnly() const { return m_type != typeEdit; }
    bool IsBlue() const { return m_type == typePick; }

    /// Null for a folder and for null.
    TDitem* GetItemDitem(const TItem* item) const;
    /// Adds a clone, and the folders that it needs. Returns null, with nothing added, when the title is taken
    /// or an item has the name of one of those folders.
    TItem* AddDitem(const TDitem& ditem);
    /// Appends the item's own TDitem, or all below a folder (null: the whole tree). Copies are the caller's.
    void ReadChildren(const TItem* item, TDitemArray& ditems, bool copy) const;
    void KillAllItems();

    /// Protects a top-level folder and all that it holds from the user's changes.
    void SetReadOnlyDir(const char* name, bool readOnly);

    /// Picks the item and all below it, and appends each TDitem that was not picked before.
    void PickItem(TItem* item, TDitemArray& changed) { SetItemSel(item, pickAll, changed); }
    void PickDitem(TItem* item);
    void UnpickDitem(TItem* item);
    TPickState GetItemSel(const TItem* item) const;

    // The commands of an editable tree, on the selected item.
    void OnNew();
    void OnNewFolder();
    void OnEdit();
    void OnRename() { EditLabel(GetSelectedItem()); }
    void OnDelete();

protected:
    virtual TItem* CreateFolder(TItem* parent, const char* title);
    /// Makes a typed text fit for a title, or empty.
    virtual void NormalizeTitle(CString& title);
    /// The dialog for Edit, which then receives a clone of the item. Without one the command does nothing.
    virtual std::unique_ptr<CDlgDitemDetails> CreateDlgEdit(TDitem* ditem);
    /// The dialog for New, holding a new item; the argument is the selected one, or null.
    virtual std::unique_ptr<CDlgDitemDetails> CreateDlgNew(TDitem* selected);
    virtual COLORREF GetReadOnlyColor(COLORREF text, COLORREF background);

    /// Deletes an item, or a folder with all that it holds.
    void DeleteDir(TItem* item);
    /// Asks first for a folder that is not empty, with the library's own question when the prompt is null.
    void DelCurrentWithPrompt(const char* prompt);
    /// Adds a folder where the selection is, and lets the user edit its name.
    void AddNewFolder(const char* title);
    bool IsItemReadOnly(const TItem* item) const;

    /// Turns the target into the folder that would receive the source, and tells whether it may.
    bool ProcessDragTarget(const TItem* source, TItem*& target, bool copy) const;
    /// Says what a drop would do; with `nameTarget` also where to, null being the top level.
    CString CreateDragPrompt(const TItem* source, const TItem* target, bool copy, bool nameTarget) const;
    void CreateDragPrompt(TSuperText& prompt, const TItem* source, const TItem* target, bool copy,
                          bool nameTarget) const;

    bool OnBeginEdit(TItem* item) override;
    bool OnEndEdit(TItem* item, const char* text) override;
    bool OnBeginDrag(TItem* item) override;
    bool OnDrag(TItem* source, TItem* target, bool after, bool copy) override;
    bool OnDrop(TItem* source, TItem* target, bool after, bool copy) override;
    void OnRightClick(TItem* item, Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnGetColors(TItem* item, QStyle::State state, COLORREF& text, COLORREF& background) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Attach(TItem* item, std::unique_ptr<TDitem> ditem);
    /// A folder itself, or the one that holds an item.
    TItem* GetFolderOf(TItem* item) const { return GetItemDitem(item) ? item->parent() : item; }
    bool MayChange(const TItem* item) const { return !IsReadOnly() && !IsItemReadOnly(item); }

    void SetItemSel(TItem* item, TPickState state, TDitemArray& changed);
    void SetSubtreeSel(TItem* item, TPickState state, TDitemArray& changed);

    /// Both return the copy, which has a unique name in the folder, or null with nothing changed.
    TItem* CopyItem(const TDitem& ditem, TItem* folder);
    TItem* CopyFolder(const TItem* source, TItem* folder);

    TType m_type;
    /// In lower case.
    std::set<CString> m_readOnlyDirs;
    TDitemArray m_ditems;
};

} // namespace CorvuGui
