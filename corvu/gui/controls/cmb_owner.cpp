#include "corvu/gui/controls/cmb_owner.h"

#include "corvu/foundation/app/guard.h"

#include <QAbstractItemView>
#include <QStylePainter>

namespace CorvuGui {
namespace {

constexpr int kFrameHeight = 6;

} // namespace

CCmbOwner::CCmbOwner(QWidget* parent) : QComboBox(parent), TOwnerItems(TLCBDraw::kComboBox)
{
    AttachView(*this, *view());
}

void CCmbOwner::InsertItem(int index, const TItemKey& content)
{
    if (count() > 0) {
        TOwnerItems::InsertItem(index, content);
        return;
    }
    // QComboBox selects its first item unasked.
    const QSignalBlocker quiet(this);
    TOwnerItems::InsertItem(index, content);
    setCurrentIndex(-1);
}

void CCmbOwner::SelString(const char* text)
{
    int index = count() - 1;
    while (index >= 0 && GetString(index) != text)
        --index;
    setCurrentIndex(index);
}

void CCmbOwner::SelData(const void* data)
{
    int index = count() - 1;
    while (index >= 0 && GetItemPtr<const void>(index) != data)
        --index;
    setCurrentIndex(index);
}

QSize CCmbOwner::WithRoomForItem(QSize size) const
{
    return size.expandedTo(QSize(0, GetItemHeight() + kFrameHeight));
}

void CCmbOwner::paintEvent(QPaintEvent* event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    TDrawRequest request = MakeRequest(currentIndex());
    request.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    request.rect.setHeight(std::min(GetItemHeight(), request.rect.height()));
    request.rect.moveTop((height() - request.rect.height()) / 2);
    request.focus = hasFocus();
    request.disabled = !isEnabled();
    request.keepGround = true;
    DrawItem(painter, request);
}

void CCmbOwner::showEvent(QShowEvent* event)
{
    Corvu::Guarded([this] { EnsureInit(); });
    QComboBox::showEvent(event);
}

} // namespace CorvuGui
