#pragma once

class QRect;

namespace CorvuGui {
class TDrawContext;
}

/// Fills the rectangle with a checkerboard of the palette's face and highlight colours.
void FillHalftone(CorvuGui::TDrawContext& dc, const QRect& rect);

/// A check box that is sunken on screen and a plain square on paper; ticked, it holds a cross.
void DrawCheckBox(CorvuGui::TDrawContext& dc, const QRect& rect, bool ticked);
