#pragma once

#include "corvu/gui/controls/control_init.h"
#include "corvu/gui/controls/cursor_set.h"
#include "platform/array.h"
#include "platform/color.h"

#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace CorvuGui {

class TDrawContext;

/// A tree of one column with hooks for drawing, label editing and dragging. The tree itself neither takes
/// an edited label nor moves a dropped item. A null parent stands for the top level.
class CTreeOwner : public QTreeWidget, public TControlInit
{
public:
    using TItem = QTreeWidgetItem;
    enum TTypeDrag { dragNone, dragOnto, dragBetween };

    /// How an item is about to be drawn.
    struct TCustomDraw
    {
        QStyle::State state;
        COLORREF text;
        COLORREF background;
    };

    explicit CTreeOwner(QWidget* parent = nullptr);
    ~CTreeOwner() override;

    /// Appends an item whose label can be edited.
    TItem* InsertItem(const char* text, TItem* parent = nullptr);
    /// The very bytes that the item was given.
    static CString GetItemText(const TItem* item);
    static void SetItemText(TItem* item, const char* text);

    TItem* GetSelectedItem() const { return selectedItems().value(0); }
    /// Brings the item into view; null selects nothing.
    void SelectItem(TItem* item);
    /// The same without OnSelect.
    void SelectItemNoFeedback(TItem* item);

    /// The item whose label, or the room to its right, lies at a point of the viewport.
    TItem* HitTestAF(QPoint point) const;
    /// The last item that the viewport shows whole.
    TItem* GetLastVisibleItem() const;
    /// The last item that is not inside a closed one.
    TItem* GetLastUnhiddenItem() const;
    bool IsItemFullyVisible(const TItem* item) const;

    // Texts are compared without regard to case.
    TItem* FindChildItem(const TItem* parent, const char* text) const;
    /// Appends the texts of all the children but one and sorts the array.
    void FillBadNames(const TItem* parent, CStringArray& names, const TItem* except = nullptr) const;
    void CreateUniqueTitle(const TItem* parent, CString& title) const;

    /// The texts from the top level down to the item, each followed by the separator.
    CString GetPath(const TItem* item) const;
    /// Null when a part is missing.
    TItem* FindPath(const char* path) const;
    /// The deepest item that exists on the path.
    TItem* FindApproxPath(const char* path) const;

    /// Opens the editor, if OnBeginEdit agrees.
    void EditLabel(TItem* item);
    void CancelEdit();
    bool InEdit() const { return state() == EditingState; }

    /// With `copy`, Ctrl turns a drag into copying. Ignored during a drag.
    void SetDragType(TTypeDrag type, bool copy);
    TTypeDrag GetDragType() const { return m_dragType; }
    bool IsCopyEnabled() const { return m_copyEnabled; }
    bool InDrag() const { return m_dragging; }
    void CancelDrag() { EndDrag(false); }

protected:
    void OnInit() override {}
    /// The selection has changed, perhaps to null, or the selected item has.
    virtual void OnSelect(TItem* item);

    virtual bool OnBeginEdit(TItem* item);
    /// Sets the label if it takes the text, and returns whether it did.
    virtual bool OnEndEdit(TItem* item, const char* text);

    virtual bool OnBeginDrag(TItem* item);
    /// Whether the source may be dropped there. The room below all items is `after` the last one in a drag
    /// between items, and `after` a null target in a drag onto them.
    virtual bool OnDrag(TItem* source, TItem* target, bool after, bool copy);
    /// Follows OnEndDrag, even where OnDrag refused. Returns whether the tree changed.
    virtual bool OnDrop(TItem* source, TItem* target, bool after, bool copy);
    virtual void OnEndDrag(TItem* item, bool dropped);

    /// The item is null where there is none. The default opens or closes it.
    virtual void OnDoubleClick(TItem* item, Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnRightClick(TItem* item, Qt::KeyboardModifiers modifiers, QPoint point);

    // The next three need m_drawHooks. An exception ends the drawing of that item.
    virtual void OnGetColors(TItem* item, QStyle::State state, COLORREF& text, COLORREF& background);
    /// Returns true when it has drawn the item itself. The default asks OnGetColors.
    virtual bool PreDraw(TDrawContext& dc, TItem* item, const QRect& rect, TCustomDraw& draw);
    virtual void PostDraw(TDrawContext& dc, TItem* item, const QRect& rect, TCustomDraw& draw);
    /// Marks the target of a drag under m_ownColors; the rectangle is that of the item's text.
    virtual void OnDrawOwnerDrop(TDrawContext& dc, TItem* item, const QRect& rect);

    /// Calls OnSelect if m_selectFeedback is on.
    void AnnounceSelection(TItem* item);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

    bool m_selectFeedback = true;
    bool m_drawHooks = false;
    /// The selection is grey without the focus, and the target of a drag gets a frame.
    bool m_ownColors = false;
    CString m_separator;

private:
    class CDelegate;

    struct TDropPlace
    {
        QPersistentModelIndex target;
        bool after = false;
        bool copy = false;

        bool IsSomewhere() const { return target.isValid() || after; }
        bool operator==(const TDropPlace&) const = default;
    };

    const TItem& ItemOrRoot(const TItem* item) const { return item ? *item : *invisibleRootItem(); }
    TItem* FollowPath(const char* path, bool approximate) const;

    void BeginDrag(TItem* item);
    void TrackDrag(QPoint pointer, Qt::KeyboardModifiers modifiers);
    TDropPlace FindDropPlace() const;
    void WatchExpandButton();
    void AutoScroll();
    void Drop();
    void EndDrag(bool dropped);
    void OnDragKey(const QKeyEvent& key);

    bool m_editRequested = false;
    QPointer<QWidget> m_editor;

    TTypeDrag m_dragType = dragNone;
    bool m_copyEnabled = false;
    bool m_dragging = false;
    /// The item under the left button, and then the dragged one.
    QPersistentModelIndex m_source;
    /// Where the button went down, and then where the drag has got to.
    QPoint m_pointer;
    Qt::KeyboardModifiers m_modifiers;
    std::optional<TDropPlace> m_drop;
    QPersistentModelIndex m_expandCandidate;
    TCursorSet m_cursors;
    QTimer m_scrollTimer;
    QTimer m_expandTimer;
};

} // namespace CorvuGui
