#pragma once

#include "mirel/app/commands/command_target.h"

#include <QRect>

class QWidget;

namespace CorvuGui {
class TDrawContext;
}

/// The parts of a window: its body, and the four header strips around it.
enum EStrip : int { kStripBody = -1, kStripTop, kStripBottom, kStripLeft, kStripRight };

inline constexpr EStrip kHeaderStrips[] = {kStripTop, kStripBottom, kStripLeft, kStripRight};

/// All that the application knows of the view of a window. The view's widget covers the body; the frame
/// paints what lies around it with the view's help. Rectangles are in the frame's client coordinates.
class TView : public TCommandTarget
{
public:
    virtual QWidget& GetWidget() = 0;

    /// The document has changed.
    virtual void OnUpdate() = 0;
    /// The objects that the view shows are about to be deleted, and it must forget all pointers to them. It
    /// may have to paint before `OnUpdate` follows.
    virtual void OnDeleteContents() {}

    /// The part of the frame's client rectangle that the widget is to cover.
    virtual QRect GetFrameBodyRect(CorvuGui::TDrawContext& dc, const QRect& outer) = 0;
    virtual QRect GetHeaderRect(const QRect& outer, const QRect& body, int strip, bool printing) const = 0;
    virtual QPoint GetScrollPosition() const = 0;
    /// Draws a strip on the screen. The origin is the strip's corner; the top and the left strip are
    /// scrolled with the body.
    virtual void DrawFrameHeader(int strip, CorvuGui::TDrawContext& dc, int width, int height) = 0;
    /// Draws over the frame's client area once the strips are there.
    virtual void DrawFrameCorner(CorvuGui::TDrawContext& dc) = 0;

    /// For the Gantt chart: scales the chart to the window; false when there is nothing to be seen.
    virtual bool ZoomToFit() { return false; }
    /// For the objective chart: a bit for each objective that it compares.
    virtual void SetObjectiveMask(int /*mask*/) {}
};
