#pragma once

#include "corvu/gui/controls/control_init.h"
#include "corvu/gui/controls/lcb_draw.h"

namespace CorvuGui {

/// The hooks of a control that paints its own content. While one of them runs, m_draw holds the item.
class TOwnerDrawn : public TControlInit
{
protected:
    explicit TOwnerDrawn(TLCBDraw::TKind kind) : m_draw(kind) {}

    /// May replace the text with m_draw.SetText.
    virtual void GetItemText() { m_draw.GetItemText(); }
    /// Paints the content inside m_draw.GetRect().
    virtual void Draw(TDrawContext& dc) = 0;

    /// Runs one request through the hooks. An exception just ends it: a report would paint again.
    void DrawItem(QPainter& painter, const TDrawRequest& request, bool focusAware = false);

    TLCBDraw m_draw;
};

} // namespace CorvuGui
