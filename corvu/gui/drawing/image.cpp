#include "corvu/gui/drawing/image.h"

#include <QPainter>

#include <vector>

namespace CorvuGui {

namespace {

constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kSilver = RGB(192, 192, 192);

QImage::Format GetFormat(int bitsPerPixel, bool withAlpha)
{
    switch (bitsPerPixel) {
    case 1:
        return QImage::Format_Mono;
    case 8:
        return QImage::Format_Grayscale8;
    case 16:
        return QImage::Format_RGB16;
    case 24:
        return QImage::Format_RGB888;
    case 32:
        return withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

std::vector<TColorMapEntry> GetColorMap(CImageCv::TBitmapClass bitmapClass)
{
    using enum TSysColor;
    switch (bitmapClass) {
    case CImageCv::bcWindow:
        return {{kBlack, GetSysColor(WindowText)}, {kWhite, GetSysColor(Window)}};
    case CImageCv::bcButton:
        return {{kGray, GetSysColor(ButtonShadow)}, {kSilver, kWhite}};
    case CImageCv::bc3D:
        return {{kGray, GetSysColor(ButtonShadow)},
                {kSilver, GetSysColor(ButtonFace)},
                {kWhite, GetSysColor(ButtonHighlight)}};
    case CImageCv::bcNone:
        break;
    }
    return {};
}

/// The source's silver ground, or all the rest of it, in one colour and with its smoothed edges.
QImage PaintOver(const QImage& source, bool ground, COLORREF color)
{
    const QRgb silver = ToQColor(kSilver).rgb();
    QImage result = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width())) {
            const int alpha = (pixel == silver) == ground ? qAlpha(pixel) : 0;
            pixel = qRgba(GetRValue(color), GetGValue(color), GetBValue(color), alpha);
        }
    }
    return result;
}

} // namespace

bool CImageCv::Create(QSize size, int bitsPerPixel, unsigned flags)
{
    const QImage::Format format = GetFormat(bitsPerPixel, flags & kCreateAlphaChannel);
    *this = CImageCv(QImage(size.width(), std::abs(size.height()), format));
    if (IsNull())
        return false;
    if (format == QImage::Format_Mono)
        m_image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    m_image.fill(0u);
    m_device.depth = bitsPerPixel;
    return true;
}

bool CImageCv::CreateFor(QSize size, const TDeviceInfo& device, double scale)
{
    constexpr int kTrueColor = 32;
    if (!Create(size * scale, device.depth == 1 ? 1 : kTrueColor))
        return false;
    m_image.setDevicePixelRatio(scale);
    m_device = device;
    return true;
}

bool CImageCv::CreateCompatible(QSize size, TDrawContext& dc)
{
    return CreateFor(size, dc.GetDevice(),
                     dc.IsPrinting() ? 1 : dc.GetPainter().device()->devicePixelRatio());
}

bool CImageCv::CreateScreen(QSize size)
{
    return CreateFor(size, TDeviceInfo::OfScreen(), GetScreenScale());
}

bool CImageCv::CreateGlyph(const CImageCv& source, COLORREF color)
{
    const QImage pixels = source.m_image;
    if (!CreateMonochrome(pixels.size()))
        return false;
    m_image.setDevicePixelRatio(pixels.devicePixelRatio());
    const QRgb wanted = ToQColor(color).rgb();
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            m_image.setPixel(x, y, pixels.pixel(x, y) == wanted);
    }
    return true;
}

void CImageCv::CreateHalftone(COLORREF first, COLORREF second)
{
    constexpr int kSide = 8;
    const QRgb colors[] = {ToQColor(GetColorOr(first, TSysColor::ButtonHighlight)).rgb(),
                           ToQColor(GetColorOr(second, TSysColor::ButtonFace)).rgb()};
    *this = CImageCv(QImage(kSide, kSide, QImage::Format_RGB32));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            m_image.setPixel(x, y, colors[(x + y) % 2]);
    }
}

bool CImageCv::LoadMappedBitmap(unsigned id, std::span<const TColorMapEntry> colorMap)
{
    *this = CImageCv(RenderSvg(QString(":/bitmaps/%1").arg(id), {}, colorMap));
    return !IsNull();
}

bool CImageCv::LoadNeatBitmap(unsigned id, TBitmapClass bitmapClass)
{
    return LoadMappedBitmap(id, GetColorMap(bitmapClass));
}

bool CImageCv::LoadDisabledBitmap(unsigned id, TBitmapClass bitmapClass)
{
    const TColorMapEntry whiteToGround[] = {{kWhite, kSilver}};
    if (!(bitmapClass == bcButton ? LoadMappedBitmap(id, whiteToGround) : LoadBitmap(id)))
        return false;

    const QImage source = m_image;
    m_image = PaintOver(source, true, GetColorNormal2(bitmapClass));
    QPainter painter(&m_image);
    painter.drawImage(QPoint(1, 1), PaintOver(source, false, GetSysColor(TSysColor::ButtonHighlight)));
    painter.drawImage(QPoint(0, 0), PaintOver(source, false, GetSysColor(TSysColor::ButtonShadow)));
    return true;
}

void CImageCv::Fill(COLORREF color)
{
    if (m_image.depth() == 1)
        m_image.fill(GetColorDiff(color, kWhite) < GetColorDiff(color, kBlack) ? 1u : 0u);
    else
        m_image.fill(ToQColor(color));
}

std::unique_ptr<TDrawContext> CImageCv::GetCDC()
{
    TDeviceInfo device = m_device;
    device.size = GetSize();
    return std::make_unique<TDrawContext>(std::make_unique<QPainter>(&m_image), device);
}

void CImageCv::Draw(TDrawContext& dc, QPoint topLeft) const
{
    Draw(dc, QRect(topLeft, GetSize()));
}

void CImageCv::Draw(TDrawContext& dc, const QRect& target) const
{
    if (IsNull() || target.isEmpty())
        return;
    const TDCStateSaver saver(dc);
    QPainter& painter = dc.GetPainter();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}

COLORREF CImageCv::GetColorNormal2(TBitmapClass bitmapClass)
{
    if (bitmapClass == bcWindow)
        return GetSysColor(TSysColor::Window);
    return bitmapClass == bc3D ? GetSysColor(TSysColor::ButtonFace) : kWhite;
}

} // namespace CorvuGui
