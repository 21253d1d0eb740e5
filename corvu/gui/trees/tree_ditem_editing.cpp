// What the user can do in an editable CTreeDitem: the commands of its menu, renaming and dragging.

#include "corvu/gui/trees/tree_ditem.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/gui/controls/library_menu.h"
#include "corvu/gui/drawing/menus.h"
#include "corvu/gui/supertext/super_text.h"
#include "corvu/gui/trees/dlg_ditem_details.h"
#include "corvu/res/dialogs_texts.h"
#include "platform/text_codec.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

namespace CorvuGui {

using CorvuPrivate::AfxLibString;

void CTreeDitem::OnRightClick(TItem* item, Qt::KeyboardModifiers, QPoint point)
{
    if (!MayChange(item))
        return;
    SelectItem(item);
    QMenu menu(this);
    QAction* const create = AddMenuCommand(menu, cmdNew, true, [this] { OnNew(); });
    if (!m_ditems.IsEmpty())
        create->setText(create->text() + ' ' + ToQString(m_ditems[0]->GetTypeName()).replace('&', "&&"));
    AddMenuCommand(menu, cmdNewFolder, true, [this] { OnNewFolder(); });
    menu.addSeparator();
    menu.setDefaultAction(AddMenuCommand(menu, cmdEdit, GetItemDitem(item), [this] { OnEdit(); }));
    AddMenuCommand(menu, cmdRename, item, [this] { OnRename(); });
    AddMenuCommand(menu, cmdDelete, item, [this] { OnDelete(); });
    RightClickMenu(*viewport(), menu, point);
}

void CTreeDitem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !IsReadOnly() && !InEdit())
        Corvu::Guarded([this] { OnDelete(); });
    else
        CTreeOwner::keyPressEvent(event);
}

std::unique_ptr<CDlgDitemDetails> CTreeDitem::CreateDlgEdit(TDitem*)
{
    return nullptr;
}

std::unique_ptr<CDlgDitemDetails> CTreeDitem::CreateDlgNew(TDitem*)
{
    return nullptr;
}

void CTreeDitem::OnNew()
{
    TDitem* const selected = GetItemDitem(GetSelectedItem());
    const TItem* const folder = GetFolderOf(GetSelectedItem());
    const auto dialog = MayChange(folder) ? CreateDlgNew(selected) : nullptr;
    if (!dialog || !dialog->m_item)
        return;

    CString title = selected ? selected->GetTitle() : Corvu::strNew;
    CreateUniqueTitle(folder, title);
    dialog->m_item->SetTitle(title);
    dialog->m_item->SetDir(GetPath(folder));
    FillBadNames(folder, dialog->m_badNames);
    if (dialog->DoModal() != IDOK)
        return;
    if (TItem* added = AddDitem(*dialog->m_item))
        SelectItem(added);
}

void CTreeDitem::OnEdit()
{
    TItem* const item = GetSelectedItem();
    TDitem* const ditem = GetItemDitem(item);
    const auto dialog = ditem && MayChange(item) ? CreateDlgEdit(ditem) : nullptr;
    if (!dialog)
        return;

    dialog->m_item = ditem->Clone();
    FillBadNames(item->parent(), dialog->m_badNames, item);
    if (dialog->DoModal() != IDOK)
        return;
    SetItemText(item, dialog->m_item->GetTitle());
    Attach(item, std::move(dialog->m_item));
    OnSelect(item);
}

void CTreeDitem::OnNewFolder()
{
    if (!IsReadOnly())
        AddNewFolder(Corvu::strNew);
}

void CTreeDitem::AddNewFolder(const char* title)
{
    TItem* const parent = GetFolderOf(GetSelectedItem());
    if (IsItemReadOnly(parent))
        return;
    CString name = title;
    CreateUniqueTitle(parent, name);
    TItem* const folder = CreateFolder(parent, name);
    SelectItem(folder);
    EditLabel(folder);
}

void CTreeDitem::OnDelete()
{
    if (!IsReadOnly())
        DelCurrentWithPrompt(nullptr);
}

void CTreeDitem::DelCurrentWithPrompt(const char* prompt)
{
    TItem* const item = GetSelectedItem();
    if (!item || IsItemReadOnly(item))
        return;
    if (item->childCount() > 0) {
        const CString question =
            prompt && *prompt ? CString(prompt) : AfxLibString(IDS_LIB_DELETE_DIRECTORY, GetItemText(item));
        if (AfxMB2(MB_YESNO | MB_ICONQUESTION, question) != IDYES)
            return;
    }
    DeleteDir(item);
}

// Renaming

void CTreeDitem::NormalizeTitle(CString& title)
{
    for (int index = 0; index < title.GetLength(); ++index) {
        if (!CorvuIO::IsValidFileChar(title[index]))
            title.SetAt(index, ' ');
    }
    title.Trim();
}

bool CTreeDitem::OnBeginEdit(TItem* item)
{
    return MayChange(item);
}

bool CTreeDitem::OnEndEdit(TItem* item, const char* text)
{
    CString title = text;
    NormalizeTitle(title);
    const TItem* const namesake = FindChildItem(item->parent(), title);
    if (title.IsEmpty() || (namesake && namesake != item))
        return false;

    if (TDitem* ditem = GetItemDitem(item)) {
        // SetTitle keeps even a title that it refuses.
        ditem->Clone()->SetTitle(title);
        ditem->SetTitle(title);
    } else {
        TDitemArray below;
        ReadChildren(item, below, false);
        below.ChangeDirs(GetPath(item), GetPath(item->parent()) + title + m_separator);
    }
    SetItemText(item, title);
    return true;
}

// Dragging

bool CTreeDitem::OnBeginDrag(TItem* item)
{
    TDitemArray carried;
    ReadChildren(item, carried, false);
    return !carried.IsEmpty();
}

bool CTreeDitem::ProcessDragTarget(const TItem* source, TItem*& target, bool copy) const
{
    target = GetFolderOf(target);
    if (IsItemReadOnly(target))
        return false;
    if (!copy && (target == source->parent() || IsItemReadOnly(source)))
        return false;
    for (const TItem* folder = target; folder; folder = folder->parent()) {
        if (folder == source)
            return false;
    }
    return true;
}

bool CTreeDitem::OnDrag(TItem* source, TItem* target, bool, bool copy)
{
    return ProcessDragTarget(source, target, copy);
}

bool CTreeDitem::OnDrop(TItem* source, TItem* target, bool, bool copy)
{
    if (!ProcessDragTarget(source, target, copy))
        return false;
    const TDitem* const ditem = GetItemDitem(source);
    TItem* const added = ditem ? CopyItem(*ditem, target) : CopyFolder(source, target);
    if (!added)
        return false;
    SelectItem(added);
    if (!copy)
        DeleteDir(source);
    return true;
}

CTreeDitem::TItem* CTreeDitem::CopyItem(const TDitem& ditem, TItem* folder)
{
    CString title = ditem.GetTitle();
    CreateUniqueTitle(folder, title);
    const std::unique_ptr<TDitem> clone = ditem.Clone();
    clone->SetDir(GetPath(folder));
    if (title != ditem.GetTitle())
        clone->SetTitle(title);
    return AddDitem(*clone);
}

CTreeDitem::TItem* CTreeDitem::CopyFolder(const TItem* source, TItem* folder)
{
    TDitemArray clones;
    const auto destroyClones = qScopeGuard([&] { clones.DestroyAll(); });
    ReadChildren(source, clones, true);
    if (clones.IsEmpty())
        return nullptr;

    CString title = GetItemText(source);
    CreateUniqueTitle(folder, title);
    TItem* const added = CreateFolder(folder, title);
    auto takeBack = qScopeGuard([&] { DeleteDir(added); });
    clones.ChangeDirs(GetPath(source), GetPath(added));
    if (!std::ranges::all_of(clones, [this](const TDitem* clone) { return AddDitem(*clone) != nullptr; }))
        return nullptr;
    takeBack.dismiss();
    return added;
}

void CTreeDitem::CreateDragPrompt(TSuperText& prompt, const TItem* source, const TItem* target, bool copy,
                                  bool nameTarget) const
{
    const TDitem* const ditem = GetItemDitem(source);
    const CString kind = ditem ? ditem->GetTypeName() : AfxLibString(IDS_LIB_FOLDER);
    prompt.Add(AfxLibString(copy ? IDS_LIB_DRAG_COPY : IDS_LIB_DRAG_MOVE, kind));
    {
        const TSuperText::TBoldManipulator bold(prompt, true);
        prompt.Add(ditem ? ditem->GetTitle() : GetPath(source));
    }
    prompt.Add(Corvu::strEol);
    if (nameTarget)
        prompt.Add(target ? AfxLibString(IDS_LIB_DRAG_TO_FOLDER) + GetPath(target)
                          : AfxLibString(IDS_LIB_DRAG_TO_ROOT));
}

CString CTreeDitem::CreateDragPrompt(const TItem* source, const TItem* target, bool copy,
                                     bool nameTarget) const
{
    TSuperText prompt;
    CreateDragPrompt(prompt, source, target, copy, nameTarget);
    return Narrow(prompt.ToUnicode());
}

} // namespace CorvuGui
