#pragma once

#include "corvu/gui/controls/cursor_set.h"
#include "corvu/gui/controls/owner_items.h"
#include "platform/array.h"

#include <QListWidget>
#include <QTimer>

#include <vector>

namespace CorvuPrivate {
class CDlgListHelper;
}

namespace CorvuGui {

/// An owner-drawn list of tab-separated columns whose items can be dragged and edited in place.
/// The form chooses the selection mode; with the property isWrapping the list has several columns.
class CLstOwner : public QListWidget, public TOwnerItems
{
    Q_OBJECT

public:
    /// What starts the editing of an item.
    enum TEditMode { editNever, editOnSecondClick, editOnDoubleClick };

    explicit CLstOwner(QWidget* parent = nullptr);
    ~CLstOwner() override;

    /// Column k > 0 starts under the dialog's control with the id anchor + k, wherever that moves.
    void SetColumnAnchorId(int anchorId) { m_columnAnchorId = anchorId; }
    /// The widths of all columns but the last.
    const std::vector<int>& GetColumnWidths() const { return m_columnWidths; }
    void SetFocusAwareDraw(bool on) { m_focusAwareDraw = on; }
    void SetDragEnabled(bool on) { m_dragEnabled = on; }
    /// Lets Ctrl turn a drag into copying.
    void SetCopyEnabled(bool on) { m_copyEnabled = on; }
    void SetEditMode(TEditMode mode) { m_editMode = mode; }

    bool IsMultipleSelection() const;
    bool IsMultipleColumn() const { return isWrapping(); }
    bool InDrag() const { return m_dragState == TDragState::Dragging; }
    bool InEdit() const;

    int GetSelCount() const;
    /// -1 when nothing is selected.
    int GetFirstSel() const;
    /// The selected item when there is exactly one, else -1; null and empty likewise.
    int GetSingleSel() const;
    template <class T = void>
    T* GetSingleData() const
    {
        return GetItemPtr<T>(GetSingleSel());
    }
    CString GetSingleString() const { return GetString(GetSingleSel()); }
    /// Selects this item alone, or nothing for a negative index. Does not emit SelChange.
    virtual void SetSingleSel(int index);

    int GetTopIndex() const;
    void SetTopIndex(int index);

    /// Appends the texts of all items but one and sorts the array.
    void FillBadNames(CStringArray& names, int except = -1) const;
    /// Makes the title differ from the text of every item.
    void CreateUniqueTitle(CString& title) const;

    /// The place at a point of the viewport: an item, count() for the place after the last, -1 beside
    /// the list. Beyond an end of the view, outside is the number of items to scroll by.
    int ItemFromPointAF(QPoint point, int& outside) const;
    /// The item under the point, or -1.
    int ItemFromPointAF(QPoint point) const;

signals:
    /// The user changed the selection.
    void SelChange();

protected:
    void OnInit() override;
    void Draw(TDrawContext& dc) override;

    /// Called with the point of the press when the mouse starts to move.
    virtual bool StartDrag(QPoint point);
    virtual bool OnBeginDrag(int item);
    virtual void OnEndDrag(int item, bool dropped);
    /// Whether the item may be dropped above the place drop.
    virtual bool OnDrag(int source, int drop, bool copy);
    /// Moves or copies the item, and returns whether the list changed. A copy shares the item data.
    virtual bool OnDrop(int source, int drop, bool copy);

    /// Both may change the text or refuse. OnEndEdit and CommitEditChanges run whenever the editor gains
    /// or loses the focus, and so may see the same text more than once.
    virtual bool OnStartEdit(int item, CString& text);
    virtual bool OnEndEdit(int item, CString& text);
    virtual void CommitEditChanges(int item, const char* text);

    /// The item is -1 where there is none. The default emits itemDoubleClicked.
    virtual void OnDoubleClick(int item, Qt::KeyboardModifiers modifiers, QPoint point);
    /// The default selects the item of a single-selection list.
    virtual void OnRightClick(int item, Qt::KeyboardModifiers modifiers, QPoint point);

    /// Opens the editor on the one selected item; false when there is none or OnStartEdit refuses.
    bool StartEdit();
    void CancelEdit();
    void CancelDrag() { EndDrag(false); }
    void SendSelchange() { emit SelChange(); }
    int GetVisibleRows() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    friend class CorvuPrivate::CDlgListHelper;
    enum class TDragState { Idle, Pressed, Dragging };

    /// Runs QListWidget's handling of an input and emits SelChange if it changed the selection.
    template <class THandling>
    void WatchSelection(const THandling& handling);
    void ReadColumnWidths();
    int PlaceInColumns(QPoint point, int& outside) const;

    void OnLeftPress(QMouseEvent* event);
    void OnMove(QMouseEvent* event);
    void OnLeftRelease(QMouseEvent* event);
    void ChangeDrop(int drop, bool control);
    void AutoScroll();
    void EndDrag(bool dropped);
    void DrawDropMarker();
    /// The editor hands its text back.
    void OnEditText(int item, CString text);

    int m_columnAnchorId = 0;
    std::vector<int> m_columnWidths;
    bool m_dragEnabled = false;
    bool m_copyEnabled = false;
    TEditMode m_editMode = editNever;

    TDragState m_dragState = TDragState::Idle;
    QPoint m_pressPoint;
    int m_dragSource = -1;
    int m_drop = -1;
    int m_scrollStep = 0;
    bool m_copy = false;
    TCursorSet m_cursors;
    QTimer m_scrollTimer;

    bool m_clickOnSelected = false;
    QTimer m_editTimer;
    CorvuPrivate::CDlgListHelper* m_editor = nullptr;
};

} // namespace CorvuGui
