#pragma once

#include "corvu/gui/drawing/colors.h"
#include "corvu/gui/drawing/rect_edges.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QTransform>

#include <memory>

class QPaintDevice;
class QPainter;
class QPolygon;

namespace CorvuGui {

/// What a drawing is laid out for. A preview paints on the screen but has the printer's values here.
struct TDeviceInfo
{
    int dpiX = 96;
    int dpiY = 96;
    /// The drawable area in the device's units; for a printer, the printable part of the paper.
    QSize size;
    int depth = 32;
    bool printing = false;

    /// Of a widget, an image or a printer; only the last counts as printing.
    static TDeviceInfo Of(const QPaintDevice& device);
    static TDeviceInfo OfScreen();
};

/// Which point of a line of text its x names. Its y always names the top.
enum class TTextAlign { Left, Center, Right };

/// The surface that all painting goes through: a QPainter together with a text colour, a text alignment,
/// a current point and the device that lengths and fonts are measured for.
///
/// Coordinates name whole pixels, and lines and frames cover whole pixels at any screen scale.
/// Rectangles end before their right and bottom edges (see rect_edges.h); an empty or inverted one draws
/// nothing. Text has no background. A new context has a black pen of width 1, no brush, and left-aligned
/// text in the automatic colour. The painter gets its state back when the context ends.
class TDrawContext
{
public:
    /// Paints on the active painter's device. In a paint event, follow with SetClipRect(dc, event->rect())
    /// so that GetClipBox() tells what is exposed.
    explicit TDrawContext(QPainter& painter);
    /// Lays out for another device than the painter's, and shows that device's whole area in `target`.
    TDrawContext(QPainter& painter, const TDeviceInfo& device, const QRectF& target);
    /// Owns its painter.
    TDrawContext(std::unique_ptr<QPainter> painter, const TDeviceInfo& device);
    /// Only measures: what is drawn goes nowhere. May be used on any thread.
    explicit TDrawContext(const TDeviceInfo& device);
    ~TDrawContext();
    TDrawContext(const TDrawContext&) = delete;
    TDrawContext& operator=(const TDrawContext&) = delete;

    const TDeviceInfo& GetDevice() const { return m_device; }
    bool IsPrinting() const { return m_device.printing; }
    int GetDpiX() const { return m_device.dpiX; }
    int GetDpiY() const { return m_device.dpiY; }

    /// The painter, holding the current pen, brush and font, for what this class does not offer. Changes to
    /// its transform, clip and composition mode hold for the context too; a TDCStateSaver undoes them.
    QPainter& GetPainter();

    const QPen& GetPen() const { return m_state.pen; }
    void SetPen(const QPen& pen) { m_state.pen = pen; }
    /// Width 0 is the thinnest line that shows.
    void SetPen(COLORREF color, int width = 1, Qt::PenStyle style = Qt::SolidLine);
    void SetBrush(const QBrush& brush) { m_state.brush = brush; }
    void SetBrush(COLORREF color) { m_state.brush = ToQColor(color); }
    const QFont& GetFont() const;
    /// A size in points is taken at the resolution of the measuring device.
    void SetFont(const QFont& font);
    COLORREF GetTextColor() const { return m_state.textColor; }
    void SetTextColor(COLORREF color) { m_state.textColor = color; }
    TTextAlign GetTextAlign() const { return m_state.textAlign; }
    void SetTextAlign(TTextAlign align) { m_state.textAlign = align; }

    /// Puts the drawing's (0, 0) at this point of the device, one unit a pixel. Patterns move along.
    void SetOrigin(QPoint origin);
    /// Scales the drawing so that `logical` fills `target`, which is given in the present coordinates.
    void MapOnto(const QRect& logical, const QRect& target);
    /// Encloses all that can show, in the present coordinates.
    QRect GetClipBox() const;

    void MoveTo(QPoint point) { m_state.currentPoint = point; }
    void MoveTo(int x, int y) { MoveTo({x, y}); }
    void LineTo(QPoint point);
    void LineTo(int x, int y) { LineTo({x, y}); }
    /// A thin line stops before its end point; a wide one is centred on the two points.
    void DrawLine(QPoint from, QPoint to);

    /// These three fill with the brush and outline with the pen.
    void DrawRect(const QRect& rect);
    void DrawEllipse(const QRect& rect);
    void DrawPolygon(const QPolygon& corners);

    void FillRect(const QRect& rect, COLORREF color);
    void FillRect(const QRect& rect, const QBrush& brush);
    /// A frame of one pixel just inside the rectangle.
    void Draw3dRect(const QRect& rect, COLORREF topLeft, COLORREF bottomRight);

    /// One line of text, with its top at y, placed at x by the text alignment.
    void TextOut(int x, int y, const QString& text);
    void TextOut(int x, int y, const char* text);
    /// The advance of the text and the height of a line, in the current font.
    QSize GetTextExtent(const QString& text) const;
    QSize GetTextExtent(const char* text) const;
    int GetTextHeight() const;

private:
    friend class TDCStateSaver;
    class TTypesetter;

    struct TState
    {
        QPen pen;
        QBrush brush;
        std::shared_ptr<TTypesetter> typesetter;
        COLORREF textColor = kBlack;
        TTextAlign textAlign = TTextAlign::Left;
        QPoint currentPoint;
    };

    void Start(const QRect& bounds, const QTransform& mapping = {});
    /// The width of the pen if its straight lines can be painted as filled pixel runs, otherwise 0.
    int GetPixelPenWidth() const;
    void FillFrame(const QRect& outer, int width, const QColor& topLeft, const QColor& bottomRight);
    template <class TShape>
    void Stroke(const TShape& draw);

    // The painter must end before the image that it paints on.
    std::unique_ptr<QImage> m_scratchImage;
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter& m_painter;
    TDeviceInfo m_device;
    QTransform m_baseTransform;
    QRectF m_deviceBounds;
    double m_pixelRatio = 1;
    TState m_state;
};

/// Puts back all of a context's state, with its origin, scale and clip, at the end of the scope.
/// Within the scope text starts out left-aligned.
class TDCStateSaver
{
public:
    explicit TDCStateSaver(TDrawContext& dc);
    ~TDCStateSaver() { Close(); }
    TDCStateSaver(const TDCStateSaver&) = delete;
    TDCStateSaver& operator=(const TDCStateSaver&) = delete;

    /// Puts the state back now. Savers close in the reverse order of their making.
    void Close();

private:
    TDrawContext* m_dc;
    TDrawContext::TState m_state;
};

} // namespace CorvuGui
