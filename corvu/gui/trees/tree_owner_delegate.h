#pragma once

#include "corvu/gui/trees/tree_owner.h"

#include <QStyledItemDelegate>

namespace CorvuGui {

/// Leads the drawing and the editing of a tree's items through its hooks.
class CTreeOwner::CDelegate : public QStyledItemDelegate
{
public:
    explicit CDelegate(CTreeOwner& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    TCustomDraw ChooseColors(const QStyleOptionViewItem& option) const;
    void PaintCustom(QPainter& painter, QStyleOptionViewItem option, const QModelIndex& index,
                     bool framed) const;
    QRect GetTextRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    CTreeOwner& m_tree;
};

} // namespace CorvuGui
