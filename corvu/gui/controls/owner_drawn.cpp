#include "corvu/gui/controls/owner_drawn.h"

#include <exception>

namespace CorvuGui {

void TOwnerDrawn::DrawItem(QPainter& painter, const TDrawRequest& request, bool focusAware)
{
    try {
        m_draw.StartDraw(painter, request, focusAware);
        GetItemText();
        if (m_draw.IsButton())
            m_draw.StartDrawButton();
        m_draw.StartRegion();
        Draw(m_draw.GetDC());
    } catch (const std::exception&) {
        // The item stays as far as it got.
    }
    m_draw.Finish();
}

} // namespace CorvuGui
