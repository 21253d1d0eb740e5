#include "corvu/gui/printing/page_sample.h"

#include "corvu/gui/drawing/draw_context.h"

#include <QPainter>

namespace CorvuGui {

void CPageSample::SetPaperSize(QSizeF size)
{
    m_paperSize = size;
    update();
}

QSize CPageSample::minimumSizeHint() const
{
    constexpr int kLines = 18;
    const int side = kLines * fontMetrics().height();
    return {side, side};
}

void CPageSample::paintEvent(QPaintEvent*)
{
    constexpr int kShadow = 4;
    if (m_paperSize.isEmpty())
        return;
    const QRect room = Deflated(rect(), kShadow + 1, kShadow + 1);
    QRect sheet(QPoint(), m_paperSize.scaled(room.size(), Qt::KeepAspectRatio).toSize());
    CenterRectOnRect(sheet, room);

    QPainter painter(this);
    const QRect outline = Deflated(sheet, -1, -1);
    painter.fillRect(outline.translated(kShadow, kShadow), palette().mid());
    painter.fillRect(outline, palette().shadow());
    painter.fillRect(sheet, Qt::white);
    painter.setClipRect(sheet);
    if (m_drawer)
        m_drawer(painter, sheet);
}

} // namespace CorvuGui
