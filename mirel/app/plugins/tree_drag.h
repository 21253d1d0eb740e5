#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

class QMouseEvent;
class QTreeWidget;
class QTreeWidgetItem;

/// Lets the user drag any item of a tree but the root onto another, which is not below it. Ctrl asks for a
/// copy and Escape gives up. The tree itself is not changed.
class CTreeDrag : public QObject
{
public:
    /// False refuses the drag.
    using TBegin = std::function<bool()>;
    using TDrop = std::function<void(QTreeWidgetItem& dragged, QTreeWidgetItem& target, bool copy)>;

    /// Belongs to the tree.
    CTreeDrag(QTreeWidget& tree, TBegin onBegin, TDrop onDrop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterIdle(const QMouseEvent& mouse);
    bool FilterDragging(QEvent& event);
    void Begin(QPoint pressed);
    void UpdateFeedback();
    void ScrollTowardsPointer();
    void SetTarget(QTreeWidgetItem* target);
    void End(bool drop);

    QTreeWidget& m_tree;
    TBegin m_onBegin;
    TDrop m_onDrop;
    QTimer m_scrollTimer;

    std::optional<QPoint> m_pressed; ///< where the button went down, until a drag begins
    QPoint m_pointer;                ///< in the viewport
    QTreeWidgetItem* m_dragged = nullptr;
    QTreeWidgetItem* m_target = nullptr;
    bool m_copy = false;
};
