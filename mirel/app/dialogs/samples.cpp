#include "mirel/app/dialogs/samples.h"

#include "corvu/gui/drawing/draw_context.h"
#include "mirel/app/tiles.h"

#include <QPainter>

void CTileSample::SetObject(const TID& object)
{
    m_object = object;
    update();
}

void CTileSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CorvuGui::TDrawContext dc(painter);
    DrawTile(dc, m_object, rect(), "");
}

void CRouteSample::SetRoute(const TRoute& route)
{
    m_route = route;
    update();
}

void CRouteSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CorvuGui::TDrawContext dc(painter);
    DrawRoute(dc, m_route, rect());
}
