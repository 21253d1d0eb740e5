// What a TSuperText does through its draw caches.

#include "corvu/gui/supertext/super_text.h"

#include "corvu/gui/drawing/image.h"
#include "corvu/gui/drawing/svg_pictures.h"
#include "corvu/gui/supertext/draw_cache.h"

#include <algorithm>
#include <cmath>

namespace CorvuGui {
namespace {

// A screen image has 32 bits a pixel, or 1 on a monochrome screen.
constexpr std::uint64_t kScreenImageBytesPerPixel = 4;

/// Whether a screen image of the logical size takes no more than the bytes; its pixels are the size times
/// the screen's scale.
bool FitsScreenImage(QSize size, std::uint64_t maxBytes)
{
    const double scale = GetScreenScale();
    const auto pixels = [scale](int length) {
        return static_cast<std::uint64_t>(std::max(std::llround(length * scale), 0LL));
    };
    std::uint64_t bytes = 0;
    return !__builtin_mul_overflow(pixels(size.width()), pixels(size.height()), &bytes) &&
           !__builtin_mul_overflow(bytes, kScreenImageBytesPerPixel, &bytes) && bytes <= maxBytes;
}

} // namespace

const QPoint TSuperText::m_ptSizeOnly;

void TSuperText::ClearCache()
{
    const std::scoped_lock lock(m_cacheSync);
    m_caches.clear();
}

TSuperText::TDrawCache* TSuperText::FindCache(const TDrawContext& dc) const
{
    for (const auto& cache : m_caches) {
        if (cache->Fits(dc))
            return cache.get();
    }
    return nullptr;
}

TSuperText::TDrawCache& TSuperText::Compute(TDrawContext& dc) const
{
    std::unique_lock lock(m_cacheSync);
    if (TDrawCache* cache = FindCache(dc))
        return *cache;

    // A long layout for the printer must not hold up the screen.
    lock.unlock();
    auto made = std::make_unique<TDrawCache>(*this, dc);
    lock.lock();
    if (TDrawCache* madeMeanwhile = FindCache(dc))
        return *madeMeanwhile;
    return *m_caches.emplace_back(std::move(made));
}

int TSuperText::GetExtent(TDrawContext& dc, QSize& extent) const
{
    const TDrawCache& cache = Compute(dc);
    extent = cache.GetExtent();
    return cache.GetYFont();
}

void TSuperText::Draw(TDrawContext& dc, QPoint topLeft) const
{
    DrawSegment(dc, topLeft, {0}, m_guts.GetLength());
}

void TSuperText::DrawSegment(TDrawContext& dc, QPoint topLeft, TPage start, int end) const
{
    Compute(dc).DrawSegment(dc, topLeft, start, end);
}

void TSuperText::DrawPage(TDrawContext& dc, QPoint topLeft, int page) const
{
    TDrawCache& cache = Compute(dc);
    const auto [start, next] = cache.GetPageBounds(page);
    cache.DrawSegment(dc, topLeft, {0}, m_guts.heading.position);
    cache.DrawSegment(dc, topLeft + QPoint(0, cache.GetHeadingHeight()), start, next.position);
}

void TSuperText::StartPaging(TDrawContext& dc) const
{
    Compute(dc).StartPaging();
}

bool TSuperText::ProcessNextPage(TDrawContext& dc, int pageHeight) const
{
    return Compute(dc).ProcessNextPage(pageHeight);
}

int TSuperText::GetPageCount(TDrawContext& dc) const
{
    return Compute(dc).GetPageCount();
}

void TSuperText::CreateImage(CImageCv& image) const
{
    const COLORREF textColor = GetSysColor(TSysColor::ButtonText);
    if (image.IsNull()) {
        TDrawContext screen(TDeviceInfo::OfScreen());
        screen.SetTextColor(textColor);
        const QSize extent = Compute(screen).GetExtent();
        if (!CreateScreenImage(image, extent))
            return;
        image.Fill(GetSysColor(TSysColor::ButtonFace));
    }
    const auto dc = image.GetCDC();
    dc->SetTextColor(textColor);
    Draw(*dc, {});
}

bool TSuperText::CreateScreenImage(CImageCv& image, QSize size)
{
    return FitsScreenImage(size, MaxImageBytes) && image.CreateScreen(size);
}

int TSuperText::DrawSpecial(TDrawContext&, TDrawCache& cache, char16_t, const QPoint&, bool, bool) const
{
    return cache.GetYFont();
}

void TSuperText::InitFontFamilies(TDrawCache&) const {}

COLORREF TSuperText::GetRealColor(const TDrawContext&, int) const
{
    return kAutoColor;
}

} // namespace CorvuGui
