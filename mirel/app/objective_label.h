#pragma once

class QRect;

namespace CorvuGui {
class TDrawContext;
}

/// Writes an objective's mathematical symbol as high as the rectangle, in the context's text colour and
/// placed by its text alignment. The symbol is not cut at the rectangle. Returns its width.
int DrawObjectiveLabel(CorvuGui::TDrawContext& dc, const QRect& rect, int objective, bool bold);
