#include "mirel/app/header_pane.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/line_drawing.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

using namespace CorvuGui;

void CHeaderPane::SetView(TView& view)
{
    m_view = &view;
    QWidget& widget = view.GetWidget();
    widget.setParent(this);
    widget.show();
    setFocusProxy(&widget);
}

void CHeaderPane::RecalcLayout()
{
    if (!m_view)
        return;
    TDrawContext dc(TDeviceInfo::Of(*this));
    m_body = m_view->GetFrameBodyRect(dc, rect());
    m_view->GetWidget().setGeometry(m_body);
    update();
}

QRect CHeaderPane::GetStripRect(EStrip strip) const
{
    return m_view ? m_view->GetHeaderRect(rect(), m_body, strip, false) : QRect();
}

void CHeaderPane::resizeEvent(QResizeEvent*)
{
    Corvu::Guarded([this] { RecalcLayout(); });
}

void CHeaderPane::paintEvent(QPaintEvent* event)
{
    if (!m_view)
        return;
    Corvu::Guarded([this, event] {
        QPainter painter(this);
        TDrawContext dc(painter);
        SetClipRect(dc, event->rect());
        dc.FillRect(rect(), GetSysColor(TSysColor::ButtonFace));
        dc.Draw3dRect(rect(), GetSysColor(TSysColor::ButtonShadow), GetSysColor(TSysColor::ButtonHighlight));
        dc.SetTextColor(GetSysColor(TSysColor::ButtonText));
        for (const EStrip strip : kHeaderStrips) {
            if (const QRect area = GetStripRect(strip); !area.isEmpty() && event->region().intersects(area))
                DrawStrip(dc, strip, area);
        }
        m_view->DrawFrameCorner(dc);
    });
}

void CHeaderPane::wheelEvent(QWheelEvent* event)
{
    if (const auto* body = m_view ? qobject_cast<QAbstractScrollArea*>(&m_view->GetWidget()) : nullptr)
        QCoreApplication::sendEvent(body->viewport(), event);
}

void CHeaderPane::DrawStrip(TDrawContext& dc, EStrip strip, const QRect& area)
{
    const TDCStateSaver saver(dc);
    SetClipRect(dc, area);
    const QPoint scroll = m_view->GetScrollPosition();
    dc.SetOrigin(area.topLeft() -
                 QPoint(strip == kStripTop ? scroll.x() : 0, strip == kStripLeft ? scroll.y() : 0));
    m_view->DrawFrameHeader(strip, dc, area.width(), area.height());
}
