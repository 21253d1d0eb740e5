#pragma once

#include "platform/color.h"

class QRect;

namespace CorvuGui {
class TDrawContext;
}

/// For tree lines, grid lines and selected rows: the palette's shadow colour, or a grey that stands out as
/// well where the ground is too dark to show a shadow.
COLORREF GetGuideColor();

/// Fills the rectangle with a checkerboard of the palette's face and highlight colours.
void FillHalftone(CorvuGui::TDrawContext& dc, const QRect& rect);

/// A check box that is sunken on screen and a plain square on paper; ticked, it holds a cross.
void DrawCheckBox(CorvuGui::TDrawContext& dc, const QRect& rect, bool ticked);
