#pragma once

#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/drawing/svg_pictures.h"

#include <QImage>

#include <memory>
#include <span>

namespace CorvuGui {

/// A picture in memory; a value that is cheap to copy. Sizes are logical: an image made for the screen
/// has as many more pixels as the screen's scale asks for.
///
/// Picture number N is the SVG resource ":/bitmaps/N". The functions that make or load a picture
/// return false, and leave the image null, when they cannot.
class CImageCv
{
public:
    /// Which fixed colours of a loaded picture stand for the palette's.
    enum TBitmapClass {
        bcWindow, ///< black text on white
        bcButton, ///< grey shadows; a silver ground becomes white
        bc3D,     ///< grey shadows and white lights on a silver face
        bcNone,
    };

    /// A flag of Create.
    static constexpr unsigned kCreateAlphaChannel = 1;

    CImageCv() = default;
    explicit CImageCv(QImage image) : m_image(std::move(image)) {}

    bool IsNull() const { return m_image.isNull(); }
    void Destroy() { *this = CImageCv(); }
    QSize GetSize() const { return m_image.deviceIndependentSize().toSize(); }
    int GetWidth() const { return GetSize().width(); }
    int GetHeight() const { return GetSize().height(); }
    const QImage& GetImage() const { return m_image; }

    /// A black (or transparent) image of 1, 8, 16, 24 or 32 bits a pixel. The height's sign does not count.
    bool Create(QSize size, int bitsPerPixel, unsigned flags = 0);
    /// An image that is drawn on as if it were the context's device.
    bool CreateCompatible(QSize size, TDrawContext& dc);
    bool CreateScreen(QSize size);
    bool CreateMonochrome(QSize size) { return Create(size, 1); }
    /// A mask of the source: bit 1 (white) where it has the colour, 0 (black) elsewhere.
    bool CreateGlyph(const CImageCv& source, COLORREF color);
    /// A checkerboard of 8 x 8 pixels; kAutoColor gives the palette's highlight and face colours.
    void CreateHalftone(COLORREF first = kAutoColor, COLORREF second = kAutoColor);

    bool LoadBitmap(unsigned id) { return LoadMappedBitmap(id, {}); }
    bool LoadMappedBitmap(unsigned id, std::span<const TColorMapEntry> colorMap);
    bool LoadNeatBitmap(unsigned id, TBitmapClass bitmapClass);
    /// The picture's shape, embossed. A silver ground takes the class's colour, a transparent one stays.
    bool LoadDisabledBitmap(unsigned id, TBitmapClass bitmapClass);

    void Fill(COLORREF color);
    QBrush MakeBrush() const { return QBrush(m_image); }

    /// A context that draws into the image, which must not be null and must outlive it.
    std::unique_ptr<TDrawContext> GetCDC();

    /// Draws the image at its own size.
    void Draw(TDrawContext& dc, QPoint topLeft) const;
    /// Draws the image stretched over the rectangle.
    void Draw(TDrawContext& dc, const QRect& target) const;

private:
    static COLORREF GetColorNormal2(TBitmapClass bitmapClass);
    bool CreateFor(QSize size, const TDeviceInfo& device, double scale);

    QImage m_image;
    TDeviceInfo m_device = TDeviceInfo::OfScreen();
};

} // namespace CorvuGui
