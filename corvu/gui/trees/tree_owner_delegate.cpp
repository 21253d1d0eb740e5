#include "corvu/gui/trees/tree_owner_delegate.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/draw_context.h"
#include "platform/text_codec.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace CorvuGui {

void CTreeOwner::CDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const bool isTarget = m_tree.m_dragType == dragOnto && m_tree.m_drop && m_tree.m_drop->target == index;
    QStyleOptionViewItem shown = option;
    if (isTarget && !m_tree.m_ownColors)
        shown.state |= QStyle::State_Selected;
    if (!m_tree.m_drawHooks && !m_tree.m_ownColors)
        return QStyledItemDelegate::paint(painter, shown, index);
    try {
        PaintCustom(*painter, shown, index, isTarget && m_tree.m_ownColors);
    } catch (const std::exception&) {
        // A report would paint again.
    }
}

CTreeOwner::TCustomDraw CTreeOwner::CDelegate::ChooseColors(const QStyleOptionViewItem& option) const
{
    const auto color = [&](QPalette::ColorRole role) { return FromQColor(option.palette.color(role)); };
    const COLORREF face = GetSysColor(TSysColor::ButtonFace);
    if (m_tree.m_ownColors && !m_tree.isEnabled())
        return {option.state, GetSysColor(TSysColor::ButtonShadow), face};
    if (!(option.state & QStyle::State_Selected))
        return {option.state, color(QPalette::Text), color(QPalette::Base)};
    if (m_tree.m_ownColors && !(option.state & QStyle::State_HasFocus))
        return {option.state, color(QPalette::Text), face};
    return {option.state, color(QPalette::HighlightedText), color(QPalette::Highlight)};
}

void CTreeOwner::CDelegate::PaintCustom(QPainter& painter, QStyleOptionViewItem option,
                                        const QModelIndex& index, bool framed) const
{
    TItem* const item = m_tree.itemFromIndex(index);
    TCustomDraw draw = ChooseColors(option);
    if (m_tree.m_drawHooks) {
        TDrawContext dc(painter);
        if (m_tree.PreDraw(dc, item, option.rect, draw))
            return;
    }

    painter.fillRect(option.rect, ToQColor(draw.background));
    option.palette.setColor(QPalette::Text, ToQColor(draw.text));
    option.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    QStyledItemDelegate::paint(&painter, option, index);

    TDrawContext dc(painter);
    dc.SetTextColor(draw.text);
    if (m_tree.m_drawHooks) {
        const TDCStateSaver saver(dc);
        m_tree.PostDraw(dc, item, option.rect, draw);
    }
    if (framed)
        m_tree.OnDrawOwnerDrop(dc, item, GetTextRect(option, index));
}

QRect CTreeOwner::CDelegate::GetTextRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem tight = option;
    initStyleOption(&tight, index);
    tight.rect.setWidth(std::min(option.rect.width(), sizeHint(option, index).width()));
    return m_tree.style()->subElementRect(QStyle::SE_ItemViewItemText, &tight, &m_tree);
}

QWidget* CTreeOwner::CDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    bool allowed = false;
    if (std::exchange(m_tree.m_editRequested, false))
        Corvu::Guarded([&] { allowed = m_tree.OnBeginEdit(m_tree.itemFromIndex(index)); });
    m_tree.m_editor = allowed ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
    return m_tree.m_editor;
}

void CTreeOwner::CDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    Corvu::Guarded([&] {
        TItem* const item = m_tree.itemFromIndex(index);
        if (m_tree.OnEndEdit(item, ToCString(static_cast<QLineEdit*>(editor)->text())))
            m_tree.AnnounceSelection(item);
    });
}

bool CTreeOwner::CDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // Enter ends the edit here and now, and never reaches a dialog's default button.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QStyledItemDelegate::eventFilter(editor, event);
    emit commitData(static_cast<QWidget*>(editor));
    m_tree.CancelEdit();
    return true;
}

} // namespace CorvuGui
