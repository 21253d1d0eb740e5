#include "corvu/gui/trees/tree_ditem.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/gui/drawing/colors.h"

#include <QScopedValueRollback>

namespace CorvuGui {

namespace {

constexpr int kDitemRole = Qt::UserRole;
constexpr int kPickRole = Qt::UserRole + 1;

} // namespace

CTreeDitem::CTreeDitem(TType type, QWidget* parent) : CTreeOwner(parent), m_type(type)
{
    m_separator = Corvu::strBSlash;
    m_drawHooks = IsBlue();
    m_ownColors = !IsReadOnly();
    if (!IsReadOnly())
        SetDragType(dragOnto, true);
}

CTreeDitem::~CTreeDitem()
{
    KillAllItems();
}

TDitem* CTreeDitem::GetItemDitem(const TItem* item) const
{
    return item ? static_cast<TDitem*>(item->data(0, kDitemRole).value<void*>()) : nullptr;
}

void CTreeDitem::Attach(TItem* item, std::unique_ptr<TDitem> ditem)
{
    TDitem* const former = GetItemDitem(item);
    m_ditems.Add(ditem.get());
    item->setData(0, kDitemRole, QVariant::fromValue<void*>(ditem.release()));
    if (former)
        m_ditems.DestroyExact(former);
}

CTreeDitem::TItem* CTreeDitem::CreateFolder(TItem* parent, const char* title)
{
    TItem* const folder = InsertItem(title, parent);
    QFont bold;
    bold.setBold(true);
    folder->setFont(0, bold);
    return folder;
}

CTreeDitem::TItem* CTreeDitem::AddDitem(const TDitem& ditem)
{
    const QScopedValueRollback silent(m_selectFeedback, false);
    TItem* folder = nullptr;
    for (CorvuIO::TStringTokenizerStr parts(ditem.GetDir(), m_separator); !parts.IsEof();) {
        const CString name = parts.ReadStr();
        TItem* const child = FindChildItem(folder, name);
        if (GetItemDitem(child))
            return nullptr;
        folder = child ? child : CreateFolder(folder, name);
    }
    if (FindChildItem(folder, ditem.GetTitle()))
        return nullptr;

    std::unique_ptr<TDitem> clone = ditem.Clone();
    TItem* const item = InsertItem(ditem.GetTitle(), folder);
    Attach(item, std::move(clone));
    return item;
}

void CTreeDitem::ReadChildren(const TItem* item, TDitemArray& ditems, bool copy) const
{
    if (TDitem* ditem = GetItemDitem(item)) {
        ditems.Add(copy ? ditem->Clone().release() : ditem);
        return;
    }
    const TItem* folder = item ? item : invisibleRootItem();
    for (int index = 0; index < folder->childCount(); ++index)
        ReadChildren(folder->child(index), ditems, copy);
}

void CTreeDitem::DeleteDir(TItem* item)
{
    if (!item)
        return;
    TDitemArray doomed;
    ReadChildren(item, doomed, false);
    const TItem* const selected = GetSelectedItem();
    {
        // OnSelect must not see a tree that is half gone.
        const QScopedValueRollback silent(m_selectFeedback, false);
        delete item;
    }
    for (TDitem* ditem : doomed)
        m_ditems.DestroyExact(ditem);
    if (GetSelectedItem() != selected)
        AnnounceSelection(GetSelectedItem());
}

void CTreeDitem::KillAllItems()
{
    CancelDrag();
    CancelEdit();
    const QScopedValueRollback silent(m_selectFeedback, false);
    clear();
    m_ditems.DestroyAll();
}

void CTreeDitem::SetReadOnlyDir(const char* name, bool readOnly)
{
    const CString key = CString(name).MakeLower();
    if (key.IsEmpty())
        return;
    if (readOnly)
        m_readOnlyDirs.insert(key);
    else
        m_readOnlyDirs.erase(key);
    m_drawHooks = IsBlue() || !m_readOnlyDirs.empty();
    viewport()->update();
}

bool CTreeDitem::IsItemReadOnly(const TItem* item) const
{
    if (!item || m_readOnlyDirs.empty())
        return false;
    while (item->parent())
        item = item->parent();
    return m_readOnlyDirs.contains(GetItemText(item).MakeLower());
}

// Picking

CTreeDitem::TPickState CTreeDitem::GetItemSel(const TItem* item) const
{
    return item ? static_cast<TPickState>(item->data(0, kPickRole).toInt()) : pickNone;
}

void CTreeDitem::PickDitem(TItem* item)
{
    TDitemArray changed;
    SetItemSel(item, pickAll, changed);
}

void CTreeDitem::UnpickDitem(TItem* item)
{
    TDitemArray changed;
    SetItemSel(item, pickNone, changed);
}

void CTreeDitem::SetSubtreeSel(TItem* item, TPickState state, TDitemArray& changed)
{
    if (GetItemSel(item) == state)
        return;
    item->setData(0, kPickRole, state);
    if (TDitem* ditem = GetItemDitem(item))
        changed.Add(ditem);
    for (int index = 0; index < item->childCount(); ++index)
        SetSubtreeSel(item->child(index), state, changed);
}

void CTreeDitem::SetItemSel(TItem* item, TPickState state, TDitemArray& changed)
{
    if (!item)
        return;
    SetSubtreeSel(item, state, changed);
    for (TItem* folder = item->parent(); folder; folder = folder->parent()) {
        for (int index = 0; index < folder->childCount() && state != pickMixed; ++index) {
            if (GetItemSel(folder->child(index)) != state)
                state = pickMixed;
        }
        if (GetItemSel(folder) == state)
            break;
        folder->setData(0, kPickRole, state);
    }
}

// Colours

COLORREF CTreeDitem::GetReadOnlyColor(COLORREF text, COLORREF)
{
    constexpr int kReddishMargin = 20;
    const bool reddish = GetRValue(text) > GetGValue(text) + GetBValue(text) + kReddishMargin;
    return reddish ? RGB(0, 192, 0) : RGB(255, 0, 0);
}

void CTreeDitem::OnGetColors(TItem* item, QStyle::State state, COLORREF& text, COLORREF& background)
{
    if (const TPickState pick = GetItemSel(item); IsBlue() && pick != pickNone) {
        const COLORREF accent = GetSysColor(TSysColor::Highlight);
        text = pick == pickAll ? accent : GetColorMean(accent, GetSysColor(TSysColor::GrayText), 0.7);
        // The accent is also the ground of a selection.
        if (state & QStyle::State_Selected)
            background = GetSysColor(TSysColor::ButtonFace);
    }
    if (IsItemReadOnly(item))
        text = GetReadOnlyColor(text, background);
}

} // namespace CorvuGui
