// The rows of a tree and how the user selects them. How they look is in view_tree_drawing.cpp.

#include "mirel/views/view_tree.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/rect_edges.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/signal_beep.h"
#include "mirel/model/model.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

using namespace CorvuGui;

namespace {

bool Changed(bool state, CViewTree::EChange change)
{
    return change == CViewTree::EChange::Toggle ? !state : change == CViewTree::EChange::Set;
}

CViewTree::ERowKind KindOf(const CViewTree::TElement& row)
{
    return row.IsTopLevel() ? CViewTree::ERowKind::TopLevel : CViewTree::ERowKind::Child;
}

} // namespace

void CViewTree::UpdateLayout()
{
    // The old rows' objects may be gone: they serve as keys only.
    m_selectionMemory.clear();
    m_rememberedKind = GetLastSelectedKind();
    int ordinal = 0;
    for (const TElement& row : m_rows) {
        if (row.selected)
            m_selectionMemory.insert(row.object);
        if (row.expanded)
            m_expansionMemory.insert(GetExpansionKey(row.object, ordinal));
        ordinal += row.IsTopLevel();
    }

    m_rows.clear();
    m_topLevelCount = 0;
    BuildRows();
    m_expansionMemory.clear();
    CViewSmart::UpdateLayout();
}

CViewTree::TKey CViewTree::GetExpansionKey(TKey object, int ordinal) const
{
    return m_expansionByOrdinal ? TKey(ordinal) : object;
}

void CViewTree::RememberSelection(TKey object)
{
    m_selectionMemory = {object};
    m_rememberedKind = ERowKind::TopLevel;
}

bool CViewTree::WasSelected(TKey object, ERowKind kind) const
{
    return kind == m_rememberedKind && m_selectionMemory.contains(object);
}

void CViewTree::AddRow(TKey object)
{
    const bool expanded = m_expansionMemory.contains(GetExpansionKey(object, m_topLevelCount++));
    m_rows.push_back({object, -1, expanded, WasSelected(object, ERowKind::TopLevel), {}});
}

void CViewTree::AddChildRow(TKey object)
{
    const int parent = m_rows.back().IsTopLevel() ? int(m_rows.size()) - 1 : m_rows.back().parent;
    const bool selected = m_rows[parent].expanded && WasSelected(object, ERowKind::Child);
    m_rows.push_back({object, parent, false, selected, {}});
}

bool CViewTree::IsChildRow(int row) const
{
    return row < std::ssize(m_rows) && !m_rows[row].IsTopLevel();
}

void CViewTree::Expand(int row, EChange change)
{
    TElement& group = m_rows.at(row);
    if (!group.IsTopLevel())
        return;
    group.expanded = Changed(group.expanded, change);
    for (int child = row + 1; !group.expanded && IsChildRow(child); ++child)
        SetSelected(child, EChange::Clear);
    UpdateScrollSizes();
}

void CViewTree::SetSelected(int row, EChange change)
{
    TElement& element = m_rows.at(row);
    const bool selected = Changed(element.selected, change);
    if (selected == element.selected)
        return;
    element.selected = selected;
    InvalidateRect(element.rect);
}

void CViewTree::ClearSelection()
{
    for (int row = 0; row < std::ssize(m_rows); ++row)
        SetSelected(row, EChange::Clear);
}

void CViewTree::SelectOnly(int row)
{
    ClearSelection();
    SetSelected(row, EChange::Set);
}

int CViewTree::GetLastSelected() const
{
    const auto last = std::ranges::find_if(m_rows.rbegin(), m_rows.rend(), &TElement::selected);
    return int(m_rows.rend() - last) - 1;
}

CViewTree::ERowKind CViewTree::GetLastSelectedKind() const
{
    const int row = GetLastSelected();
    return row < 0 ? ERowKind::None : KindOf(m_rows[row]);
}

int CViewTree::GetSelectedCount() const
{
    return int(std::ranges::count_if(m_rows, &TElement::selected));
}

bool CViewTree::IsSelectable(int row) const
{
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        if (!IsCellShown({m_rows[row].IsTopLevel(), m_rows[row].object, column}))
            return false;
    }
    return true;
}

int CViewTree::FindRowAt(QPoint point) const
{
    const auto hit =
        std::ranges::find_if(m_rows, [point](const TElement& row) { return row.rect.contains(point); });
    return hit == m_rows.end() ? -1 : int(hit - m_rows.begin());
}

void CViewTree::OnClickAt(Qt::KeyboardModifiers keys, QPoint point)
{
    if (const int row = FindRowAt(point); row >= 0) {
        if (SelectByClick(keys, row) && IsSelectable(row))
            OnSelectRow(keys, row);
        return;
    }
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        if (GetExpandBox(row).contains(point)) {
            Expand(row, EChange::Toggle);
            return;
        }
    }
}

bool CViewTree::SelectByClick(Qt::KeyboardModifiers keys, int row)
{
    if (m_singleSelection)
        keys = {};
    const int last = GetLastSelected();
    const ERowKind kind = GetLastSelectedKind();

    if (keys.testFlag(Qt::ControlModifier) && (last < 0 || kind == KindOf(m_rows[row]))) {
        SetSelected(row, EChange::Toggle);
    } else if (!keys.testFlag(Qt::ShiftModifier)) {
        SelectOnly(row);
    } else if (last < 0 || m_rows[row].selected) {
        SetSelected(row, EChange::Set);
        return false;
    } else {
        for (int between = std::min(last, row); between <= std::max(last, row); ++between) {
            if (!m_rows[between].rect.isEmpty() && KindOf(m_rows[between]) == kind)
                SetSelected(between, EChange::Set);
        }
    }
    return true;
}

void CViewTree::OnDoubleClickAt(Qt::KeyboardModifiers keys, QPoint point)
{
    if (const int row = FindRowAt(point); row >= 0 && IsSelectable(row))
        OnOpenItem(keys, row);
}

void CViewTree::keyPressEvent(QKeyEvent* event)
{
    Corvu::Guarded([&] {
        UpdateAfterDeletions();
        if (!OnKeyDown(event->key(), event->modifiers()))
            CViewSmart::keyPressEvent(event);
    });
}

bool CViewTree::OnKeyDown(int key, Qt::KeyboardModifiers keys)
{
    const int last = GetLastSelected();
    switch (key) {
    case Qt::Key_Up:
        MoveSelection(keys, -1);
        break;
    case Qt::Key_Down:
        MoveSelection(keys, 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (last < 0)
            SignalBeep(false);
        else if (IsSelectable(last))
            OnOpenItem(keys, last);
        break;
    case Qt::Key_Delete:
        if (last < 0)
            SignalBeep(false);
        else
            OnDeleteItem();
        break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (last < 0)
            SignalBeep(false);
        else
            ExpandByKey(keys, last, key == Qt::Key_Plus);
        break;
    default:
        return false;
    }
    return true;
}

void CViewTree::ExpandByKey(Qt::KeyboardModifiers keys, int row, bool expand)
{
    const int group = m_rows[row].IsTopLevel() ? row : m_rows[row].parent;
    // Collapsing hides the selected child, so the selection moves up to its group.
    if (!expand && group != row) {
        SelectOnly(group);
        if (IsSelectable(group))
            OnSelectRow(keys, group);
    }
    Expand(group, expand ? EChange::Set : EChange::Clear);
    ScrollIntoView(group);
}

void CViewTree::MoveSelection(Qt::KeyboardModifiers keys, int step)
{
    const int count = int(m_rows.size());
    const int last = GetLastSelected();
    for (int row = (last < 0 && step < 0 ? count : last) + step; row >= 0 && row < count; row += step) {
        if (m_rows[row].rect.isEmpty())
            continue;
        SelectOnly(row);
        ScrollIntoView(row);
        if (IsSelectable(row))
            OnSelectRow(keys, row);
        return;
    }
    SignalBeep(false);
}

void CViewTree::ScrollIntoView(int row)
{
    const QRect rect = m_rows[row].rect;
    QScrollBar& bar = *verticalScrollBar();
    bar.setValue(std::min(std::max(bar.value(), BottomOf(rect) - GetClientSize().height()), rect.top()));
}

void CViewTree::OnRowCommand(unsigned id, std::function<void()> run, std::function<bool()> isEnabled)
{
    // The test also comes before every run.
    OnCommand(id, std::move(run), [this, isEnabled = std::move(isEnabled)] {
        UpdateAfterDeletions();
        return isEnabled();
    });
}

void CViewTree::SendCommandOrBeep(unsigned id)
{
    if (!SendCommand(id))
        SignalBeep(false);
}

bool CViewTree::RequireWorkcenters()
{
    if (!HasWorkcenters())
        SignalBeep(false);
    return HasWorkcenters();
}

void CViewTree::NotifyDocument(bool modified)
{
    GetDocument().UpdateData(modified);
}

void CViewTree::OnSelectRow(Qt::KeyboardModifiers, int) {}

void CViewTree::OnOpenItem(Qt::KeyboardModifiers, int) {}

void CViewTree::OnDeleteItem()
{
    SignalBeep(false);
}
