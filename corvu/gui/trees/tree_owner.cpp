#include "corvu/gui/trees/tree_owner.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/containers/string_search.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/foundation/text/unique_names.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/trees/tree_owner_delegate.h"
#include "platform/text_codec.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>

namespace CorvuGui {

namespace {

constexpr int kAutoExpandMs = 1000;
/// Above the roles that a derived tree will want for its own data.
constexpr int kBytesRole = Qt::UserRole + 1000;

} // namespace

CTreeOwner::CTreeOwner(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(SelectedClicked);
    setItemDelegate(new CDelegate(*this));
    // The one column is as wide as its longest label, and never narrower than the tree.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_scrollTimer.setInterval(TCursorSet::kScrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { Corvu::Guarded([this] { AutoScroll(); }); });
    m_expandTimer.setInterval(kAutoExpandMs);
    m_expandTimer.setSingleShot(true);
    connect(&m_expandTimer, &QTimer::timeout, this,
            [this] { setExpanded(m_expandCandidate, !isExpanded(m_expandCandidate)); });
}

CTreeOwner::~CTreeOwner()
{
    if (InDrag())
        TCursorSet::RestoreCursor();
    // An open editor would hand its text to the hooks when it loses the focus.
    CancelEdit();
}

void CTreeOwner::showEvent(QShowEvent* event)
{
    Corvu::Guarded([this] { EnsureInit(); });
    QTreeWidget::showEvent(event);
}

void CTreeOwner::resizeEvent(QResizeEvent* event)
{
    header()->setMinimumSectionSize(viewport()->width());
    QTreeWidget::resizeEvent(event);
}

// Items and selection

CTreeOwner::TItem* CTreeOwner::InsertItem(const char* text, TItem* parent)
{
    auto* item = new TItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    SetItemText(item, text);
    (parent ? parent : invisibleRootItem())->addChild(item);
    return item;
}

CString CTreeOwner::GetItemText(const TItem* item)
{
    const QVariant bytes = item->data(0, kBytesRole);
    return bytes.isValid() ? CString(bytes.toByteArray().constData()) : ToCString(item->text(0));
}

void CTreeOwner::SetItemText(TItem* item, const char* text)
{
    item->setText(0, ToQString(text));
    // Only a text that is no valid UTF-8 would not come back from the label.
    item->setData(0, kBytesRole, ToCString(item->text(0)) == text ? QVariant() : QByteArray(text));
}

void CTreeOwner::SelectItem(TItem* item)
{
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    if (item)
        scrollToItem(item);
}

void CTreeOwner::SelectItemNoFeedback(TItem* item)
{
    const QScopedValueRollback silent(m_selectFeedback, false);
    SelectItem(item);
}

void CTreeOwner::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeWidget::selectionChanged(selected, deselected);
    Corvu::Guarded([this] { AnnounceSelection(GetSelectedItem()); });
}

void CTreeOwner::AnnounceSelection(TItem* item)
{
    if (m_selectFeedback)
        OnSelect(item);
}

void CTreeOwner::OnSelect(TItem*) {}

CTreeOwner::TItem* CTreeOwner::HitTestAF(QPoint point) const
{
    TItem* const item = viewport()->rect().contains(point) ? itemAt(point) : nullptr;
    return item && point.x() >= visualRect(indexFromItem(item)).left() ? item : nullptr;
}

CTreeOwner::TItem* CTreeOwner::GetLastVisibleItem() const
{
    TItem* item = itemAt(0, 0);
    while (item && IsItemFullyVisible(itemBelow(item)))
        item = itemBelow(item);
    return item;
}

CTreeOwner::TItem* CTreeOwner::GetLastUnhiddenItem() const
{
    TItem* item = topLevelItem(topLevelItemCount() - 1);
    while (item && item->isExpanded() && item->childCount() > 0)
        item = item->child(item->childCount() - 1);
    return item;
}

bool CTreeOwner::IsItemFullyVisible(const TItem* item) const
{
    const QRect rect = visualItemRect(item);
    return rect.isValid() && rect.top() >= 0 && BottomOf(rect) <= viewport()->height();
}

// Names and paths

CTreeOwner::TItem* CTreeOwner::FindChildItem(const TItem* parent, const char* text) const
{
    const TItem& folder = ItemOrRoot(parent);
    for (int index = 0; index < folder.childCount(); ++index) {
        if (GetItemText(folder.child(index)).CompareNoCase(text) == 0)
            return folder.child(index);
    }
    return nullptr;
}

void CTreeOwner::FillBadNames(const TItem* parent, CStringArray& names, const TItem* except) const
{
    const TItem& folder = ItemOrRoot(parent);
    for (int index = 0; index < folder.childCount(); ++index) {
        if (folder.child(index) != except)
            names.Add(GetItemText(folder.child(index)));
    }
    Corvu::SortStrings(names);
}

void CTreeOwner::CreateUniqueTitle(const TItem* parent, CString& title) const
{
    // The numbering minds case, so it is only ever asked to step past the title itself.
    while (FindChildItem(parent, title))
        Corvu::CreateUniqueTitle(title, {title});
}

CString CTreeOwner::GetPath(const TItem* item) const
{
    CString path;
    for (; item; item = item->parent())
        path = GetItemText(item) + m_separator + path;
    return path;
}

CTreeOwner::TItem* CTreeOwner::FollowPath(const char* path, bool approximate) const
{
    TItem* item = nullptr;
    for (CorvuIO::TStringTokenizerStr parts(path, m_separator); !parts.IsEof();) {
        TItem* const child = FindChildItem(item, parts.ReadStr());
        if (!child)
            return approximate ? item : nullptr;
        item = child;
    }
    return item;
}

CTreeOwner::TItem* CTreeOwner::FindPath(const char* path) const
{
    return FollowPath(path, false);
}

CTreeOwner::TItem* CTreeOwner::FindApproxPath(const char* path) const
{
    return FollowPath(path, true);
}

// Label editing

void CTreeOwner::EditLabel(TItem* item)
{
    if (!item)
        return;
    CancelEdit();
    scrollToItem(item);
    m_editRequested = true;
    edit(indexFromItem(item), AllEditTriggers, nullptr);
}

void CTreeOwner::CancelEdit()
{
    if (InEdit() && m_editor)
        closeEditor(m_editor, QAbstractItemDelegate::NoHint);
}

bool CTreeOwner::OnBeginEdit(TItem*)
{
    return true;
}

bool CTreeOwner::OnEndEdit(TItem*, const char*)
{
    return false;
}

// Drawing

void CTreeOwner::OnGetColors(TItem*, QStyle::State, COLORREF&, COLORREF&) {}

bool CTreeOwner::PreDraw(TDrawContext&, TItem* item, const QRect&, TCustomDraw& draw)
{
    OnGetColors(item, draw.state, draw.text, draw.background);
    return false;
}

void CTreeOwner::PostDraw(TDrawContext&, TItem*, const QRect&, TCustomDraw&) {}

void CTreeOwner::OnDrawOwnerDrop(TDrawContext& dc, TItem*, const QRect& rect)
{
    dc.SetPen(GetSysColor(TSysColor::ButtonText));
    dc.DrawRect(rect);
}

void CTreeOwner::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The style has run its own selection colour under the indent, and the hooks may choose another.
    if (m_drawHooks || m_ownColors)
        painter->fillRect(rect, palette().base());
    QTreeWidget::drawBranches(painter, rect, index);
}

void CTreeOwner::paintEvent(QPaintEvent* event)
{
    constexpr int kMarkHeight = 2;
    QTreeWidget::paintEvent(event);
    if (m_dragType != dragBetween || !m_drop || !m_drop->target.isValid())
        return;
    const QRect row = visualRect(m_drop->target);
    const int top = m_drop->after ? BottomOf(row) - kMarkHeight : row.top();
    QPainter(viewport()).fillRect(row.left(), top, row.width(), kMarkHeight, palette().text());
}

} // namespace CorvuGui
