#include "mirel/app/tiles.h"

#include "corvu/gui/drawing/line_drawing.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/model/model.h"
#include "mirel/model/route.h"
#include "platform/text_codec.h"

#include <QPainter>

#include <algorithm>
#include <map>

using namespace CorvuGui;

namespace {

constexpr COLORREF kHighlightColor = RGB(128, 0, 0);

COLORREF GetBorderColor(bool highlighted)
{
    return highlighted ? kHighlightColor : kBlack;
}

/// A tenth of an inch: the distance of the hatch lines, and the measure of all else on a tile.
int GetUnit(const TDrawContext& dc)
{
    return dc.GetDpiX() / 10;
}

int GetPenWidth(const TDrawContext& dc)
{
    return std::max(GetUnit(dc) / 8, 1);
}

/// A figure that repeats on a square grid.
struct TPattern
{
    enum class TFigure { Falling, Rising, Dot };

    TFigure figure;
    int pitch;
    /// The width of a line, or the radius of a dot.
    int weight;
    COLORREF color;

    auto operator<=>(const TPattern&) const = default;
};

void DrawFigure(TDrawContext& dc, const TPattern& pattern, QPoint cell)
{
    const int pitch = pattern.pitch;
    const int weight = pattern.weight;
    if (pattern.figure == TPattern::TFigure::Dot) {
        dc.SetPen(pattern.color, 0);
        dc.SetBrush(pattern.color);
        dc.DrawEllipse(QRect(cell + QPoint(weight, weight), QSize(2 * weight + 1, 2 * weight + 1)));
        return;
    }
    // The lines reach into the neighbouring cells, so that no joints show.
    dc.SetPen(pattern.color, weight);
    if (pattern.figure == TPattern::TFigure::Falling)
        dc.DrawLine(cell + QPoint(-1, -1), cell + QPoint(pitch, pitch));
    else
        dc.DrawLine(cell + QPoint(pitch, -1), cell + QPoint(-1, pitch));
}

const QImage& GetTexture(const TPattern& pattern, double screenScale)
{
    // A few hundred bytes for each colour of a workcenter or a job.
    static std::map<std::pair<TPattern, double>, QImage> textures;
    QImage& texture = textures[{pattern, screenScale}];
    if (texture.isNull()) {
        const int side = qRound(pattern.pitch * screenScale);
        texture = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        texture.fill(Qt::transparent);
        QPainter painter(&texture);
        TDrawContext dc(painter);
        dc.MapOnto(QRect(0, 0, pattern.pitch, pattern.pitch), texture.rect());
        DrawFigure(dc, pattern, {});
    }
    return texture;
}

/// The last grid line at or before the position.
int SnapBack(int position, int gridLine, int pitch)
{
    return position - ((position - gridLine) % pitch + pitch) % pitch;
}

/// Covers what shows of the area; one of the cells has its top-left corner at the anchor.
void FillWithPattern(TDrawContext& dc, const TPattern& pattern, const QRect& area, QPoint anchor)
{
    const QRect shown = area.isEmpty() ? QRect() : area & dc.GetClipBox();
    if (shown.isEmpty() || pattern.pitch < 1)
        return;
    const QPoint first(SnapBack(shown.left(), anchor.x(), pattern.pitch),
                       SnapBack(shown.top(), anchor.y(), pattern.pitch));

    // Paper gets true lines and circles; the screen a texture, which is a hundred times as fast.
    if (dc.IsPrinting()) {
        const TDCStateSaver saver(dc);
        SetClipRect(dc, shown);
        for (int y = first.y(); y < BottomOf(shown); y += pattern.pitch) {
            for (int x = first.x(); x < RightOf(shown); x += pattern.pitch)
                DrawFigure(dc, pattern, {x, y});
        }
        return;
    }
    const QImage& texture = GetTexture(pattern, dc.GetPainter().device()->devicePixelRatio());
    const double scale = double(pattern.pitch) / texture.width();
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(first.x(), first.y()).scale(scale, scale));
    dc.FillRect(shown, brush);
}

void DrawHatching(TDrawContext& dc, const QRect& inner, COLORREF color)
{
    // One line of each direction starts in a bottom corner.
    const int unit = GetUnit(dc);
    FillWithPattern(dc, {TPattern::TFigure::Falling, unit, GetPenWidth(dc), color}, inner,
                    {inner.left(), BottomOf(inner)});
    FillWithPattern(dc, {TPattern::TFigure::Rising, unit, GetPenWidth(dc), color}, inner,
                    {RightOf(inner), BottomOf(inner)});
}

void DrawDots(TDrawContext& dc, const QRect& inner, COLORREF color)
{
    const int radius = GetPenWidth(dc);
    const int pitch = 4 * radius;
    // Whole cells, centred; a side shorter than a cell still gets one.
    const auto indent = [pitch](int length) { return (length - pitch) % pitch / 2; };
    const auto span = [pitch](int length) { return std::max(length / pitch, 1) * pitch; };
    const QRect cells(inner.left() + indent(inner.width()), inner.top() + indent(inner.height()),
                      span(inner.width()), span(inner.height()));
    if (!inner.isEmpty())
        FillWithPattern(dc, {TPattern::TFigure::Dot, pitch, radius, color}, cells & inner, cells.topLeft());
}

/// Returns where the label goes and sets the alignment for it; an empty rectangle when there is no room.
QRect PlaceLabel(TDrawContext& dc, const QRect& tile, const QString& label, TTextAlign align)
{
    QRect rect = Deflated(tile, 2 * GetPenWidth(dc), 1);
    if (rect.isEmpty())
        return {};
    const QSize size = dc.GetTextExtent(label) + QSize(2, 1);
    rect = Deflated(rect, 0, std::max((rect.height() - size.height()) / 2, 0));

    const int excess = rect.width() - size.width();
    if (excess <= 0) {
        dc.SetTextAlign(TTextAlign::Left);
        const bool halfFits = dc.GetTextExtent(label.left((label.size() + 1) / 2)).width() <= rect.width();
        return halfFits ? rect : QRect();
    }
    dc.SetTextAlign(align);
    if (align == TTextAlign::Center)
        return Deflated(rect, excess / 2, 0);
    return align == TTextAlign::Right ? rect.adjusted(excess, 0, 0, 0) : rect.adjusted(0, 0, -excess, 0);
}

} // namespace

COLORREF GetTextColor(const TID& object, bool highlighted)
{
    return GetColorBrightness(object.m_color) <= kMaxDarkBrightness ? kWhite : GetBorderColor(highlighted);
}

COLORREF GetDecorationColor(const TID& object, bool highlighted)
{
    return object.m_kind == EKind::Setup ? GetBorderColor(highlighted)
                                         : kWhite - GetTextColor(object, highlighted);
}

void DrawTile(TDrawContext& dc, const TID& object, const QRect& rect, const char* label, bool crossed,
              bool highlighted)
{
    if (rect.isEmpty() || !rect.intersects(dc.GetClipBox()))
        return;
    const TTextAlign align = dc.GetTextAlign();
    const TDCStateSaver saver(dc);

    dc.FillRect(rect, object.m_color);
    const QRect inner = Deflated(rect, 1, 1);
    const bool dotted = object.m_kind == EKind::Setup && GetUnit(dc) > 1;
    if (object.m_kind == EKind::Workcenter)
        DrawHatching(dc, inner, GetDecorationColor(object, highlighted));
    else if (dotted)
        DrawDots(dc, inner, GetDecorationColor(object, highlighted));

    // The border comes after the decoration, which would cut into the wide pen of a printer.
    dc.SetBrush(QBrush());
    dc.SetPen(GetBorderColor(highlighted), GetPenWidth(dc));
    dc.DrawRect(rect);
    if (crossed) {
        dc.DrawLine(rect.topLeft(), rect.bottomRight());
        dc.DrawLine(rect.bottomLeft(), rect.topRight());
    }

    const QString text = label ? ToQString(label) : ToQString(object.m_name);
    const QRect textRect = text.isEmpty() ? QRect() : PlaceLabel(dc, rect, text, align);
    if (dotted || crossed)
        dc.FillRect(textRect, object.m_color);
    dc.SetTextColor(GetTextColor(object, highlighted));
    // A highlighted label is thickened by a copy one pixel to the right and down.
    if (highlighted)
        TextInRect(dc, textRect.translated(1, 1), text);
    TextInRect(dc, textRect, text);
}

void DrawRoute(TDrawContext& dc, const TRoute& route, const QRect& rect)
{
    if (rect.width() <= 0)
        return;
    const TTime total = route.GetTotalTime();
    if (total <= 0) {
        DrawTile(dc, TID(EKind::Job, "", kWhite), rect, "");
        return;
    }

    TTime done = 0;
    int left = rect.left();
    for (int line = 0; line < route.GetCount(); ++line) {
        done += route.GetTime(line);
        const int right = rect.left() + static_cast<int>(double(done) * rect.width() / double(total));
        const TWorkcenter* workcenter = Workcenters().FindKey(route.GetWorkcenter(line));
        const TID tile(EKind::Workcenter, "", workcenter ? workcenter->m_color : kWhite);
        DrawTile(dc, tile, RectFromEdges(left, rect.top(), right, BottomOf(rect)), "");
        left = right;
    }
}
