#include "corvu/gui/controls/btn_owner.h"

#include "corvu/foundation/app/guard.h"
#include "platform/text_codec.h"

#include <QPainter>
#include <QRegularExpression>

namespace CorvuGui {
namespace {

constexpr QSize kContentMargins(12, 10);

} // namespace

void CBtnOwner::SetCheckbox(bool on)
{
    if (!on)
        setChecked(false);
    setCheckable(on);
    update();
}

void CBtnOwner::EnableButtonToolTip(bool on)
{
    m_toolTipEnabled = on;
    setToolTip(on ? GetPlainText() : QString());
}

QString CBtnOwner::GetPlainText() const
{
    return text().replace(QRegularExpression("&(.)"), "\\1");
}

void CBtnOwner::OnInit()
{
    if (m_toolTipEnabled && toolTip().isEmpty())
        setToolTip(GetPlainText());
}

QSize CBtnOwner::GetContentSize() const
{
    const int height = fontMetrics().height();
    return {3 * height, height};
}

QSize CBtnOwner::sizeHint() const
{
    return GetContentSize() + kContentMargins;
}

void CBtnOwner::paintEvent(QPaintEvent*)
{
    TDrawRequest request;
    request.control = this;
    request.content.text = ToCString(text());
    request.rect = rect();
    request.selected = isDown();
    request.focus = hasFocus();
    request.disabled = !isEnabled();
    request.checked = isChecked();
    request.keepGround = true;
    QPainter painter(this);
    DrawItem(painter, request);
}

void CBtnOwner::showEvent(QShowEvent* event)
{
    Corvu::Guarded([this] { EnsureInit(); });
    QPushButton::showEvent(event);
}

} // namespace CorvuGui
