#pragma once

#include "platform/color.h"

class QRect;
class TID;
class TRoute;

namespace CorvuGui {
class TDrawContext;
}

/// Paints an object as it looks everywhere in the workbench: in its colour, hatched if it is a workcenter,
/// dotted if it is a setup period. A null label is the object's name; an empty one draws nothing. The label
/// has the context's font and its text alignment; on a highlighted tile it is drawn a second time, one pixel
/// to the right and down. The context is left as it was.
void DrawTile(CorvuGui::TDrawContext& dc, const TID& object, const QRect& rect, const char* label = nullptr,
              bool crossed = false, bool highlighted = false);

/// The colour of a tile's label, which stays readable on the object's colour.
COLORREF GetTextColor(const TID& object, bool highlighted);
/// The colour of the hatching or the dots on a tile.
COLORREF GetDecorationColor(const TID& object, bool highlighted);

/// Paints a route as a row of workcenter tiles whose widths follow the processing times.
void DrawRoute(CorvuGui::TDrawContext& dc, const TRoute& route, const QRect& rect);
