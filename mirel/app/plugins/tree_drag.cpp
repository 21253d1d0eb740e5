#include "mirel/app/plugins/tree_drag.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/svg_pictures.h"
#include "mirel/app/pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

constexpr int kScrollMilliseconds = 50;
constexpr QPoint kArrowTip(1, 1);

bool IsAtOrBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    while (item && item != ancestor)
        item = item->parent();
    return item != nullptr;
}

void ScrollTowards(QScrollBar& bar, int position, int extent)
{
    if (position < 0)
        bar.triggerAction(QScrollBar::SliderSingleStepSub);
    else if (position >= extent)
        bar.triggerAction(QScrollBar::SliderSingleStepAdd);
}

} // namespace

CTreeDrag::CTreeDrag(QTreeWidget& tree, TBegin onBegin, TDrop onDrop)
    : QObject(&tree), m_tree(tree), m_onBegin(std::move(onBegin)), m_onDrop(std::move(onDrop))
{
    tree.installEventFilter(this);
    tree.viewport()->installEventFilter(this);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CTreeDrag::ScrollTowardsPointer);
}

bool CTreeDrag::eventFilter(QObject* watched, QEvent* event)
{
    bool taken = false;
    Corvu::Guarded([&] {
        if (m_dragged)
            taken = FilterDragging(*event);
        else if (const auto* mouse = dynamic_cast<QMouseEvent*>(event); mouse && watched != &m_tree)
            taken = FilterIdle(*mouse);
    });
    return taken;
}

bool CTreeDrag::FilterIdle(const QMouseEvent& mouse)
{
    m_pointer = mouse.position().toPoint();
    m_copy = mouse.modifiers() & Qt::ControlModifier;
    const bool held = mouse.buttons() & Qt::LeftButton;
    if (mouse.type() != QEvent::MouseMove) {
        m_pressed = held ? std::optional(m_pointer) : std::nullopt;
        return false;
    }

    if (held && m_pressed && (m_pointer - *m_pressed).manhattanLength() >= QApplication::startDragDistance())
        Begin(*std::exchange(m_pressed, {}));
    // The tree would let the selection follow the pointer.
    return held;
}

bool CTreeDrag::FilterDragging(QEvent& event)
{
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
        m_pointer = mouse->position().toPoint();
        m_copy = mouse->modifiers() & Qt::ControlModifier;
        UpdateFeedback();
        if (!(mouse->buttons() & Qt::LeftButton))
            End(event.type() == QEvent::MouseButtonRelease);
        return true;
    }
    if (const auto* key = dynamic_cast<const QKeyEvent*>(&event)) {
        if (key->key() == Qt::Key_Control)
            m_copy = event.type() != QEvent::KeyRelease;
        UpdateFeedback();
        if (key->key() == Qt::Key_Escape && event.type() == QEvent::KeyPress)
            End(false);
        event.accept();
        return true;
    }
    if (event.type() == QEvent::FocusOut || event.type() == QEvent::Hide)
        End(false);
    return false;
}

void CTreeDrag::Begin(QPoint pressed)
{
    QTreeWidgetItem* item = m_tree.itemAt(pressed);
    if (!item || !item->parent() || !m_onBegin())
        return;
    m_tree.setCurrentItem(item);
    m_dragged = item;
    m_scrollTimer.start(kScrollMilliseconds);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    UpdateFeedback();
}

void CTreeDrag::UpdateFeedback()
{
    QTreeWidgetItem* item =
        m_tree.viewport()->rect().contains(m_pointer) ? m_tree.itemAt(m_pointer) : nullptr;
    SetTarget(IsAtOrBelow(item, m_dragged) ? nullptr : item);
    QApplication::changeOverrideCursor(
        m_target ? CorvuGui::LoadSvgCursor(PicturePath(m_copy ? "cursor_copy" : "cursor_move"), kArrowTip)
                 : QCursor(Qt::ForbiddenCursor));
}

void CTreeDrag::ScrollTowardsPointer()
{
    ScrollTowards(*m_tree.verticalScrollBar(), m_pointer.y(), m_tree.viewport()->height());
    ScrollTowards(*m_tree.horizontalScrollBar(), m_pointer.x(), m_tree.viewport()->width());
}

void CTreeDrag::SetTarget(QTreeWidgetItem* target)
{
    if (m_target == target)
        return;
    if (m_target)
        m_target->setBackground(0, {});
    m_target = target;
    if (m_target) {
        QColor tint = m_tree.palette().color(QPalette::Highlight);
        tint.setAlphaF(0.35F);
        m_target->setBackground(0, tint);
    }
}

void CTreeDrag::End(bool drop)
{
    QTreeWidgetItem* const dragged = std::exchange(m_dragged, nullptr);
    QTreeWidgetItem* const target = m_target;
    m_scrollTimer.stop();
    QApplication::restoreOverrideCursor();
    SetTarget(nullptr);
    if (drop && target)
        m_onDrop(*dragged, *target, m_copy);
}
