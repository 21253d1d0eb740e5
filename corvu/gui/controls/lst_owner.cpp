#include "corvu/gui/controls/lst_owner.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/containers/string_search.h"
#include "corvu/foundation/text/unique_names.h"
#include "corvu/gui/dialogs/dlg_list_helper.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace CorvuGui {
namespace {

constexpr int kEditDelayMs = 500;
/// A hand that trembles during a click does not drag.
constexpr int kDragDistance = 3;
constexpr int kMarkerWidth = 3;
constexpr int kColumnCharacters = 15;

const TDialogItems* DialogOf(const QWidget& control)
{
    for (QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* dialog = dynamic_cast<const TDialogItems*>(parent))
            return dialog;
    }
    return nullptr;
}

} // namespace

CLstOwner::CLstOwner(QWidget* parent) : QListWidget(parent), TOwnerItems(TLCBDraw::kListBox)
{
    AttachView(*this, *this);
    setEditTriggers(NoEditTriggers);
    setResizeMode(Adjust);
    m_scrollTimer.setInterval(TCursorSet::kScrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { Corvu::Guarded([this] { AutoScroll(); }); });
    m_editTimer.setInterval(kEditDelayMs);
    m_editTimer.setSingleShot(true);
    connect(&m_editTimer, &QTimer::timeout, this, [this] { Corvu::Guarded([this] { StartEdit(); }); });
}

CLstOwner::~CLstOwner()
{
    if (InDrag())
        TCursorSet::RestoreCursor();
    delete m_editor;
}

void CLstOwner::OnInit()
{
    if (IsMultipleColumn())
        m_itemWidth = kColumnCharacters * fontMetrics().averageCharWidth();
    TOwnerItems::OnInit();
    ReadColumnWidths();
}

void CLstOwner::ReadColumnWidths()
{
    const TDialogItems* dialog = m_columnAnchorId != 0 ? DialogOf(*this) : nullptr;
    if (!dialog)
        return;
    m_columnWidths.clear();
    const QWidget* host = &dialog->GetHost();
    int left = viewport()->mapTo(host, QPoint()).x();
    for (int id = m_columnAnchorId + 1; const QWidget* label = dialog->GetDlgItem(id); ++id) {
        const int next = label->mapTo(host, QPoint()).x();
        m_columnWidths.push_back(next - left);
        left = next;
    }
}

void CLstOwner::Draw(TDrawContext&)
{
    m_draw.Draw(m_columnWidths);
}

void CLstOwner::showEvent(QShowEvent* event)
{
    Corvu::Guarded([this] { EnsureInit(); });
    QListWidget::showEvent(event);
}

void CLstOwner::paintEvent(QPaintEvent* event)
{
    ReadColumnWidths();
    QListWidget::paintEvent(event);
    DrawDropMarker();
}

void CLstOwner::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void CLstOwner::focusOutEvent(QFocusEvent* event)
{
    Corvu::Guarded([this] { CancelDrag(); });
    m_editTimer.stop();
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

// Items and selection

bool CLstOwner::IsMultipleSelection() const
{
    return selectionMode() != SingleSelection && selectionMode() != NoSelection;
}

int CLstOwner::GetSelCount() const
{
    return static_cast<int>(selectedIndexes().size());
}

int CLstOwner::GetFirstSel() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.empty() ? -1 : std::ranges::min(selected, {}, &QModelIndex::row).row();
}

int CLstOwner::GetSingleSel() const
{
    return GetSelCount() == 1 ? GetFirstSel() : -1;
}

void CLstOwner::SetSingleSel(int index)
{
    if (index >= 0 && index < count())
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

QItemSelectionModel::SelectionFlags CLstOwner::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    // Ctrl copies; it must not take the selection from the item that is about to be dragged.
    const auto command = QListWidget::selectionCommand(index, event);
    return !IsMultipleSelection() && command.testFlag(QItemSelectionModel::Deselect)
               ? QItemSelectionModel::NoUpdate
               : command;
}

template <class THandling>
void CLstOwner::WatchSelection(const THandling& handling)
{
    const QModelIndexList before = selectedIndexes();
    handling();
    if (selectedIndexes() != before)
        SendSelchange();
}

int CLstOwner::GetTopIndex() const
{
    return std::max(indexAt(QPoint(0, 0)).row(), 0);
}

void CLstOwner::SetTopIndex(int index)
{
    scrollTo(model()->index(index, 0), PositionAtTop);
}

int CLstOwner::GetVisibleRows() const
{
    // A wrapping view keeps room for its scroll bar, so its columns may be shorter than it is high.
    for (int index = 1; IsMultipleColumn() && index < count(); ++index) {
        if (visualItemRect(item(index)).top() == visualItemRect(item(0)).top())
            return index;
    }
    return viewport()->height() / GetItemHeight();
}

void CLstOwner::FillBadNames(CStringArray& names, int except) const
{
    for (int index = 0; index < count(); ++index) {
        if (index != except)
            names.Add(GetString(index));
    }
    Corvu::SortStrings(names);
}

void CLstOwner::CreateUniqueTitle(CString& title) const
{
    CStringArray names;
    FillBadNames(names);
    Corvu::CreateUniqueTitle(title, names);
}

int CLstOwner::ItemFromPointAF(QPoint point, int& outside) const
{
    outside = 0;
    if (count() == 0)
        return -1;
    if (IsMultipleColumn())
        return std::min(PlaceInColumns(point, outside), count());

    if (point.x() < 0 || point.x() >= viewport()->width())
        return -1;
    const int top = GetTopIndex();
    if (point.y() < 0) {
        outside = -1;
        return top;
    }
    if (point.y() >= viewport()->height()) {
        outside = 1;
        return std::min(top + GetVisibleRows(), count());
    }
    const QModelIndex hit = indexAt(point);
    return hit.isValid() ? hit.row() : count();
}

int CLstOwner::PlaceInColumns(QPoint point, int& outside) const
{
    if (point.y() < 0 || point.y() >= viewport()->height())
        return -1;
    const int top = GetTopIndex();
    const QRect topRect = visualItemRect(item(top));
    const int width = std::max(topRect.width(), 1);
    const int rows = std::max(GetVisibleRows(), 1);
    if (point.x() < 0)
        outside = -rows;
    else if (point.x() >= viewport()->width())
        outside = rows;

    const int lastColumn = std::min(viewport()->width() / width, (count() - 1 - top) / rows);
    const int column = std::clamp(point.x() / width, 0, lastColumn);
    return top + column * rows + std::min((point.y() - topRect.top()) / GetItemHeight(), rows);
}

int CLstOwner::ItemFromPointAF(QPoint point) const
{
    int outside = 0;
    const int place = ItemFromPointAF(point, outside);
    return outside == 0 && place < count() ? place : -1;
}

// Mouse and keys

void CLstOwner::mousePressEvent(QMouseEvent* event)
{
    m_editTimer.stop();
    Corvu::Guarded([&] {
        if (event->button() == Qt::LeftButton)
            OnLeftPress(event);
        else if (event->button() == Qt::RightButton)
            CancelDrag();
    });
}

void CLstOwner::OnLeftPress(QMouseEvent* event)
{
    m_pressPoint = event->position().toPoint();
    const int before = m_editMode == editOnSecondClick ? GetSingleSel() : -1;
    WatchSelection([&] { QListWidget::mousePressEvent(event); });
    if (m_dragEnabled && !InEdit() && !InDrag())
        m_dragState = TDragState::Pressed;
    m_clickOnSelected = before >= 0 && before == GetSingleSel() && before == ItemFromPointAF(m_pressPoint);
}

void CLstOwner::mouseMoveEvent(QMouseEvent* event)
{
    Corvu::Guarded([&] { OnMove(event); });
}

void CLstOwner::OnMove(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The release went to another window.
    if (!(event->buttons() & Qt::LeftButton))
        CancelDrag();

    if (m_dragState == TDragState::Pressed) {
        if ((point - m_pressPoint).manhattanLength() < kDragDistance)
            return;
        m_clickOnSelected = false;
        m_dragState = TDragState::Idle;
        // A drag that was handed to somebody else has taken the mouse.
        if (!StartDrag(m_pressPoint) && mouseGrabber())
            return;
    }
    if (InDrag())
        ChangeDrop(ItemFromPointAF(point, m_scrollStep), event->modifiers() & Qt::ControlModifier);
    else if (event->buttons() & Qt::LeftButton && !m_dragEnabled)
        WatchSelection([&] { QListWidget::mouseMoveEvent(event); });
}

void CLstOwner::mouseReleaseEvent(QMouseEvent* event)
{
    m_editTimer.stop();
    Corvu::Guarded([&] {
        const QPoint point = event->position().toPoint();
        if (event->button() == Qt::LeftButton)
            OnLeftRelease(event);
        else if (event->button() == Qt::RightButton)
            OnRightClick(ItemFromPointAF(point), event->modifiers(), point);
    });
}

void CLstOwner::OnLeftRelease(QMouseEvent* event)
{
    if (InDrag()) {
        const int source = m_dragSource;
        const int drop = m_drop;
        const bool copy = m_copy;
        EndDrag(drop >= 0);
        if (drop >= 0)
            OnDrop(source, drop, copy);
        return;
    }
    m_dragState = TDragState::Idle;
    WatchSelection([&] { QListWidget::mouseReleaseEvent(event); });
    if (std::exchange(m_clickOnSelected, false))
        m_editTimer.start();
}

void CLstOwner::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_editTimer.stop();
    m_clickOnSelected = false;
    if (event->button() != Qt::LeftButton)
        return;
    Corvu::Guarded([&] {
        const QPoint point = event->position().toPoint();
        if (m_editMode != editOnDoubleClick || !StartEdit())
            OnDoubleClick(ItemFromPointAF(point), event->modifiers(), point);
    });
}

void CLstOwner::OnDoubleClick(int index, Qt::KeyboardModifiers, QPoint)
{
    if (index >= 0)
        emit doubleClicked(model()->index(index, 0));
}

void CLstOwner::OnRightClick(int index, Qt::KeyboardModifiers, QPoint)
{
    setFocus();
    if (!IsMultipleSelection() && index >= 0)
        WatchSelection([&] { SetSingleSel(index); });
}

void CLstOwner::keyPressEvent(QKeyEvent* event)
{
    Corvu::Guarded([&] {
        if (!InDrag())
            WatchSelection([&] { QListWidget::keyPressEvent(event); });
        else if (event->key() == Qt::Key_Escape)
            CancelDrag();
        else if (event->key() == Qt::Key_Control)
            ChangeDrop(m_drop, true);
    });
}

void CLstOwner::keyReleaseEvent(QKeyEvent* event)
{
    if (InDrag() && event->key() == Qt::Key_Control)
        Corvu::Guarded([this] { ChangeDrop(m_drop, false); });
    else
        QListWidget::keyReleaseEvent(event);
}

// Dragging

bool CLstOwner::StartDrag(QPoint point)
{
    const int source = ItemFromPointAF(point);
    if (source < 0 || source != GetSingleSel() || !OnBeginDrag(source))
        return false;
    SendSelchange();
    m_cursors.Init();
    m_dragSource = source;
    m_dragState = TDragState::Dragging;
    m_scrollTimer.start();
    return true;
}

void CLstOwner::ChangeDrop(int drop, bool control)
{
    const bool copy = m_copyEnabled && control;
    if (drop == m_drop && copy == m_copy)
        return;
    m_drop = drop;
    m_copy = copy;
    m_cursors.SetCursor(drop >= 0 && OnDrag(m_dragSource, drop, copy), copy);
    viewport()->update();
}

void CLstOwner::AutoScroll()
{
    const int drop = std::clamp(m_drop + m_scrollStep, 0, count());
    if (m_scrollStep == 0 || drop == m_drop || count() == 0)
        return;
    const int top = std::clamp(GetTopIndex() + m_scrollStep, 0, count() - 1);
    if (top == GetTopIndex())
        return;
    SetTopIndex(top);
    ChangeDrop(drop, m_copy);
}

void CLstOwner::EndDrag(bool dropped)
{
    if (std::exchange(m_dragState, TDragState::Idle) != TDragState::Dragging)
        return;
    m_scrollTimer.stop();
    m_scrollStep = 0;
    m_drop = -1;
    m_copy = false;
    m_cursors.Clear();
    TCursorSet::RestoreCursor();
    viewport()->update();
    OnEndDrag(std::exchange(m_dragSource, -1), dropped);
}

void CLstOwner::DrawDropMarker()
{
    if (m_drop < 0 || count() == 0)
        return;
    const QRect neighbour = visualItemRect(item(std::min(m_drop, count() - 1)));
    const int y = m_drop < count() ? neighbour.top() : BottomOf(neighbour);
    QPainter(viewport())
        .fillRect(neighbour.left(), y - kMarkerWidth / 2, neighbour.width(), kMarkerWidth, palette().text());
}

bool CLstOwner::OnBeginDrag(int)
{
    return true;
}

void CLstOwner::OnEndDrag(int, bool) {}

bool CLstOwner::OnDrag(int, int, bool)
{
    return true;
}

bool CLstOwner::OnDrop(int source, int drop, bool copy)
{
    if (!OnDrag(source, drop, copy) || (!copy && (drop == source || drop == source + 1)))
        return false;
    const int index = !copy && drop > source ? drop - 1 : drop;
    insertItem(index, copy ? item(source)->clone() : takeItem(source));
    SetSingleSel(index);
    return true;
}

// Editing in place

bool CLstOwner::InEdit() const
{
    return m_editor && m_editor->isVisible();
}

bool CLstOwner::StartEdit()
{
    const int index = GetSingleSel();
    if (index < 0)
        return false;
    CString text = GetShownText(index);
    if (!OnStartEdit(index, text))
        return false;

    CancelEdit();
    if (!m_editor)
        m_editor = new CorvuPrivate::CDlgListHelper(*this);
    scrollToItem(item(index));
    const QRect place = visualItemRect(item(index)) & viewport()->rect();
    m_editor->StartAt(QRect(viewport()->mapToGlobal(place.topLeft()), place.size()), index, text);
    return true;
}

void CLstOwner::CancelEdit()
{
    if (InEdit())
        m_editor->reject();
}

void CLstOwner::OnEditText(int index, CString text)
{
    if (index < count() && OnEndEdit(index, text))
        CommitEditChanges(index, text);
}

bool CLstOwner::OnStartEdit(int, CString&)
{
    return true;
}

bool CLstOwner::OnEndEdit(int, CString&)
{
    return true;
}

void CLstOwner::CommitEditChanges(int index, const char* text)
{
    const int top = GetTopIndex();
    SetString(index, text);
    SetSingleSel(index);
    SetTopIndex(top);
}

} // namespace CorvuGui
