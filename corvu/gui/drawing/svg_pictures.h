#pragma once

#include "platform/color.h"

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <span>

// SVG pictures from files or resources. None of this needs a Qt plug-in. A picture that cannot be read
// gives a null image or icon.

namespace CorvuGui {

/// Replaces one colour of a picture. In an SVG file that is a colour written as #rrggbb.
struct TColorMapEntry
{
    COLORREF from;
    COLORREF to;
};

/// The pixels per logical unit of the finest screen.
double GetScreenScale();

/// The picture on a transparent ground, sharp on every screen, at a logical size or else at its own.
QImage RenderSvg(const QString& path, QSize size = {}, std::span<const TColorMapEntry> colorMap = {});

/// An icon that is rendered anew for every size and screen scale.
QIcon LoadSvgIcon(const QString& path);

/// A cursor of the picture's own size; the standard arrow when the picture cannot be read.
QCursor LoadSvgCursor(const QString& path, QPoint hotSpot);

/// An arrow with a plus sign: dropping will copy.
QCursor GetArrowPlusCursor();
/// An arrow that carries one sheet, or a stack of them.
QCursor GetDragCursor(bool severalItems);

} // namespace CorvuGui
