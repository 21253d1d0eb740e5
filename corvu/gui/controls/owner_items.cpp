#include "corvu/gui/controls/owner_items.h"

#include "platform/text_codec.h"

#include <QAbstractItemView>
#include <QScopeGuard>
#include <QStyledItemDelegate>

#include <algorithm>

namespace CorvuGui {
namespace {

constexpr int kDataRole = Qt::UserRole;
/// The text as it was given: a name that is not valid UTF-8 must come back unchanged.
constexpr int kBytesRole = Qt::UserRole + 1;

} // namespace

class TOwnerItems::CDelegate : public QStyledItemDelegate
{
public:
    CDelegate(TOwnerItems& owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TDrawRequest request = m_owner.MakeRequest(index.row());
        request.rect = option.rect;
        request.selected = option.state & QStyle::State_Selected;
        request.focus = option.state & QStyle::State_HasFocus;
        request.disabled = !(option.state & QStyle::State_Enabled);
        m_owner.DrawItem(*painter, request, m_owner.m_focusAwareDraw);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return {m_owner.m_itemWidth,
                m_owner.m_variableHeight ? m_owner.MeasureItem(index.row()) : m_owner.m_itemHeight};
    }

private:
    TOwnerItems& m_owner;
};

void TOwnerItems::AttachView(QWidget& control, QAbstractItemView& view)
{
    m_control = &control;
    m_view = &view;
    m_itemHeight = control.fontMetrics().height();
    view.setItemDelegate(new CDelegate(*this, &view));
}

QAbstractItemModel& TOwnerItems::Model() const
{
    return *m_view->model();
}

int TOwnerItems::AddItemData(const char* text, quintptr data)
{
    const TItemKey content{text, data};
    int index = Model().rowCount();
    while (m_order != asAdded && index > 0 && CompareItem(MakeRequest(index - 1).content, content) > 0)
        --index;
    InsertItem(index, content);
    return index;
}

void TOwnerItems::InsertItem(int index, const TItemKey& content)
{
    Model().insertRow(index);
    SetString(index, content.text);
    Model().setData(Model().index(index, 0), qulonglong{content.data}, kDataRole);
}

CString TOwnerItems::GetString(int index) const
{
    const QModelIndex item = Model().index(index, 0);
    const QString shown = item.data().toString();
    const CString bytes(item.data(kBytesRole).toByteArray().constData());
    return ToQString(bytes) == shown ? bytes : ToCString(shown);
}

void TOwnerItems::SetString(int index, const char* text)
{
    const QModelIndex item = Model().index(index, 0);
    Model().setData(item, QByteArray(text), kBytesRole);
    Model().setData(item, ToQString(text), Qt::DisplayRole);
}

quintptr TOwnerItems::GetItemData(int index) const
{
    return Model().index(index, 0).data(kDataRole).toULongLong();
}

TDrawRequest TOwnerItems::MakeRequest(int item) const
{
    TDrawRequest request;
    request.control = m_control;
    request.item = item;
    request.content = {GetString(item), GetItemData(item)};
    return request;
}

CString TOwnerItems::GetShownText(int item)
{
    const auto finish = qScopeGuard([this] { m_draw.Finish(); });
    m_draw.StartMeasure(MakeRequest(item));
    GetItemText();
    return m_draw.GetText();
}

int TOwnerItems::MeasureItem(int item)
{
    int height = 0;
    try {
        m_draw.StartMeasure(MakeRequest(item));
        GetItemText();
        height = Measure(item);
    } catch (const std::exception&) {
        // As in drawing, there is nobody to tell.
    }
    m_draw.Finish();
    return std::max(height, 1);
}

void TOwnerItems::ResetItemHeight()
{
    m_itemHeight = MeasureItem(-1);
    m_view->doItemsLayout();
    m_control->updateGeometry();
}

int TOwnerItems::Measure(int)
{
    return m_draw.Measure().height();
}

int TOwnerItems::CompareItem(const TItemKey& a, const TItemKey& b) const
{
    return TLCBDraw::CompareItems(a, b, m_order != byData);
}

} // namespace CorvuGui
