#include "corvu/gui/drawing/draw_context.h"

#include "platform/text_codec.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace CorvuGui {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMetersPerInch = 0.0254;
/// A single printer pixel is too fine to be seen, on paper and even more so in a preview.
constexpr int kHairlinesPerInch = 200;

std::unique_ptr<QImage> CreateScratchImage(const TDeviceInfo& device)
{
    auto image = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    image->setDotsPerMeterX(qRound(device.dpiX / kMetersPerInch));
    image->setDotsPerMeterY(qRound(device.dpiY / kMetersPerInch));
    return image;
}

QTransform GetMapping(const QRectF& from, const QRectF& to)
{
    QTransform mapping;
    if (!from.isEmpty()) {
        mapping.translate(to.left(), to.top());
        mapping.scale(to.width() / from.width(), to.height() / from.height());
        mapping.translate(-from.left(), -from.top());
    }
    return mapping;
}

} // namespace

/// A font with the widths measured in it so far: a chart repeats a few names thousands of times.
class TDrawContext::TTypesetter
{
public:
    explicit TTypesetter(const QFont& font)
        : m_font(font), m_metrics(font), m_height(qRound(m_metrics.ascent()) + qRound(m_metrics.descent()))
    {}

    const QFont& GetFont() const { return m_font; }
    int GetAscent() const { return qRound(m_metrics.ascent()); }
    int GetHeight() const { return m_height; }

    int GetWidth(const QString& text)
    {
        auto known = m_widths.constFind(text);
        if (known == m_widths.constEnd())
            known = m_widths.insert(text, qRound(m_metrics.horizontalAdvance(text)));
        return *known;
    }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    int m_height;
    QHash<QString, int> m_widths;
};

TDeviceInfo TDeviceInfo::Of(const QPaintDevice& device)
{
    QSize size(device.width(), device.height());
    if (device.devType() == QInternal::Image || device.devType() == QInternal::Pixmap)
        size /= device.devicePixelRatio();
    return {device.logicalDpiX(), device.logicalDpiY(), size, device.depth(),
            device.devType() == QInternal::Printer};
}

TDeviceInfo TDeviceInfo::OfScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()), screen->size(),
            screen->depth(), false};
}

TDrawContext::TDrawContext(QPainter& painter)
    : m_painter(painter), m_device(TDeviceInfo::Of(*painter.device()))
{
    Start(painter.worldTransform().inverted().mapRect(QRect(QPoint(), m_device.size)));
}

TDrawContext::TDrawContext(QPainter& painter, const TDeviceInfo& device, const QRectF& target)
    : m_painter(painter), m_device(device)
{
    Start(QRect(QPoint(), device.size), GetMapping(QRect(QPoint(), device.size), target));
}

TDrawContext::TDrawContext(std::unique_ptr<QPainter> painter, const TDeviceInfo& device)
    : m_ownPainter(std::move(painter)), m_painter(*m_ownPainter), m_device(device)
{
    Start(QRect(QPoint(), device.size));
}

TDrawContext::TDrawContext(const TDeviceInfo& device)
    : m_scratchImage(CreateScratchImage(device)),
      m_ownPainter(std::make_unique<QPainter>(m_scratchImage.get())), m_painter(*m_ownPainter),
      m_device(device)
{
    Start(QRect(QPoint(), device.size));
}

TDrawContext::~TDrawContext()
{
    m_painter.restore();
}

void TDrawContext::Start(const QRect& bounds, const QTransform& mapping)
{
    m_painter.save();
    m_painter.setWorldTransform(mapping, true);
    m_painter.setRenderHint(QPainter::Antialiasing, IsPrinting());
    m_baseTransform = m_painter.worldTransform();
    m_deviceBounds = m_painter.combinedTransform().mapRect(QRectF(bounds));
    m_pixelRatio = m_painter.device()->devicePixelRatio();
    m_state.textColor = GetColorAutoFg(*this);
    SetPen(kBlack);
    SetFont(m_painter.font());
}

QPainter& TDrawContext::GetPainter()
{
    m_painter.setPen(m_state.pen);
    m_painter.setBrush(m_state.brush);
    m_painter.setFont(GetFont());
    return m_painter;
}

void TDrawContext::SetPen(COLORREF color, int width, Qt::PenStyle style)
{
    m_state.pen = QPen(ToQColor(color), width, style, Qt::RoundCap, Qt::RoundJoin);
}

const QFont& TDrawContext::GetFont() const
{
    return m_state.typesetter->GetFont();
}

void TDrawContext::SetFont(const QFont& font)
{
    // In pixels a font has the same size on the measuring and on the painted device.
    QFont sized = font;
    if (font.pixelSize() < 0)
        sized.setPixelSize(std::max(1, qRound(font.pointSizeF() * GetDpiY() / kPointsPerInch)));
    if (IsPrinting())
        sized.setHintingPreference(QFont::PreferNoHinting);
    if (!m_state.typesetter || sized != GetFont())
        m_state.typesetter = std::make_shared<TTypesetter>(sized);
}

void TDrawContext::SetOrigin(QPoint origin)
{
    m_painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * m_baseTransform);
}

void TDrawContext::MapOnto(const QRect& logical, const QRect& target)
{
    m_painter.setWorldTransform(GetMapping(logical, target), true);
}

QRect TDrawContext::GetClipBox() const
{
    const QRectF bounds = m_painter.combinedTransform().inverted().mapRect(m_deviceBounds);
    return (m_painter.hasClipping() ? bounds & m_painter.clipBoundingRect() : bounds).toAlignedRect();
}

int TDrawContext::GetPixelPenWidth() const
{
    if (IsPrinting() || m_state.pen.style() != Qt::SolidLine)
        return 0;
    const QTransform transform = m_painter.combinedTransform();
    const bool unscaled = transform.m11() == m_pixelRatio && transform.m22() == m_pixelRatio;
    return unscaled ? std::max(m_state.pen.width(), 1) : 0;
}

template <class TShape>
void TDrawContext::Stroke(const TShape& draw)
{
    QPen pen = m_state.pen;
    const int thinnest = IsPrinting() ? std::max(GetDpiX() / kHairlinesPerInch, 1) : 1;
    if (pen.widthF() < thinnest)
        pen.setWidth(thinnest);
    if (pen.style() != Qt::SolidLine)
        pen.setCapStyle(Qt::FlatCap);
    else if (pen.widthF() == 1)
        pen.setWidthF(1.001); // Qt's shortcut for a width of exactly 1 blurs slanted lines

    const bool wasSmooth = m_painter.testRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(pen);
    m_painter.setBrush(m_state.brush);
    // A pen of odd width covers whole pixels when it runs through their middles.
    const double shift = pen.width() % 2 == 1 ? 0.5 : 0;
    draw(QPointF(shift, shift));
    m_painter.setRenderHint(QPainter::Antialiasing, wasSmooth);
}

void TDrawContext::LineTo(QPoint point)
{
    DrawLine(m_state.currentPoint, point);
    m_state.currentPoint = point;
}

void TDrawContext::DrawLine(QPoint from, QPoint to)
{
    if (from == to || m_state.pen.style() == Qt::NoPen)
        return;

    const bool straight = from.x() == to.x() || from.y() == to.y();
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    if (const int width = straight ? GetPixelPenWidth() : 0) {
        const int before = width / 2;
        const int after = width - before - 1;
        const QRect run = QRect::span(from, width == 1 ? to - step : to);
        m_painter.fillRect(run.adjusted(-before, -before, after, after), m_state.pen.color());
        return;
    }

    // Dots and dashes begin at the edge of the first pixel, or each would smear over two.
    const QPointF lead = straight && m_state.pen.style() != Qt::SolidLine ? QPointF(step) : QPointF();
    Stroke([&](QPointF shift) {
        shift -= lead * shift.x();
        m_painter.drawLine(from + shift, to + shift);
    });
}

void TDrawContext::FillFrame(const QRect& outer, int width, const QColor& topLeft, const QColor& bottomRight)
{
    const int x = outer.left();
    const int y = outer.top();
    const int across = std::min(width, outer.width());
    const int down = std::min(width, outer.height());
    m_painter.fillRect(x, y, outer.width(), down, topLeft);
    m_painter.fillRect(x, y, across, outer.height(), topLeft);
    m_painter.fillRect(RightOf(outer) - across, y, across, outer.height(), bottomRight);
    m_painter.fillRect(x, BottomOf(outer) - down, outer.width(), down, bottomRight);
}

void TDrawContext::DrawRect(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    FillRect(rect, m_state.brush);
    if (m_state.pen.style() == Qt::NoPen)
        return;

    if (const int width = GetPixelPenWidth()) {
        const int before = width / 2;
        const int after = width - before - 1;
        const QColor color = m_state.pen.color();
        FillFrame(rect.adjusted(-before, -before, after, after), width, color, color);
        return;
    }
    Stroke([&](QPointF shift) {
        QPen pen = m_painter.pen();
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(rect.topLeft() + shift, rect.bottomRight() + shift));
    });
}

void TDrawContext::DrawEllipse(const QRect& rect)
{
    if (rect.isEmpty())
        return;
    Stroke([&](QPointF shift) {
        m_painter.drawEllipse(QRectF(rect.topLeft() + shift, rect.bottomRight() + shift));
    });
}

void TDrawContext::DrawPolygon(const QPolygon& corners)
{
    Stroke([&](QPointF shift) { m_painter.drawPolygon(QPolygonF(corners).translated(shift)); });
}

void TDrawContext::FillRect(const QRect& rect, COLORREF color)
{
    if (!rect.isEmpty())
        m_painter.fillRect(rect, ToQColor(color));
}

void TDrawContext::FillRect(const QRect& rect, const QBrush& brush)
{
    if (rect.isEmpty() || brush.style() == Qt::NoBrush)
        return;
    if (brush.style() == Qt::SolidPattern)
        m_painter.fillRect(rect, brush.color());
    else
        m_painter.fillRect(rect, brush);
}

void TDrawContext::Draw3dRect(const QRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!rect.isEmpty())
        FillFrame(rect, 1, ToQColor(topLeft), ToQColor(bottomRight));
}

void TDrawContext::TextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    TTypesetter& typesetter = *m_state.typesetter;
    if (m_state.textAlign != TTextAlign::Left)
        x -= typesetter.GetWidth(text) / (m_state.textAlign == TTextAlign::Center ? 2 : 1);
    m_painter.setFont(typesetter.GetFont());
    m_painter.setPen(ToQColor(m_state.textColor));
    m_painter.drawText(x, y + typesetter.GetAscent(), text);
}

void TDrawContext::TextOut(int x, int y, const char* text)
{
    TextOut(x, y, ToQString(text));
}

QSize TDrawContext::GetTextExtent(const QString& text) const
{
    return {m_state.typesetter->GetWidth(text), GetTextHeight()};
}

QSize TDrawContext::GetTextExtent(const char* text) const
{
    return GetTextExtent(ToQString(text));
}

int TDrawContext::GetTextHeight() const
{
    return m_state.typesetter->GetHeight();
}

TDCStateSaver::TDCStateSaver(TDrawContext& dc) : m_dc(&dc), m_state(dc.m_state)
{
    dc.m_painter.save();
    dc.SetTextAlign(TTextAlign::Left);
}

void TDCStateSaver::Close()
{
    if (!m_dc)
        return;
    m_dc->m_painter.restore();
    m_dc->m_state = std::move(m_state);
    m_dc = nullptr;
}

} // namespace CorvuGui
