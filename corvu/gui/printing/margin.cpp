#include "corvu/gui/printing/margin.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/printing/printer_settings.h"

#include <algorithm>

namespace CorvuGui {

namespace {

constexpr std::pair<const char*, int TMargin::*> kStoredMargins[] = {
    {"Left", &TMargin::m_left},
    {"Right", &TMargin::m_right},
    {"Top", &TMargin::m_top},
    {"Bottom", &TMargin::m_bottom},
};
constexpr const char* kLandscapeEntry = "Landscape";

int ToPixels(int margin, int dpi)
{
    // No stored value, however wild, may overflow the rectangle.
    constexpr std::int64_t kLimit = 1 << 28;
    return static_cast<int>(std::clamp(std::int64_t{margin} * dpi / TMargin::kUnitsPerInch, -kLimit, kLimit));
}

} // namespace

std::unique_ptr<TMargin> TMargin::Clone() const
{
    auto clone = std::make_unique<TMargin>();
    clone->Copy(*this);
    return clone;
}

void TMargin::LoadReg()
{
    if (m_section.IsEmpty())
        return;
    for (const auto& [entry, margin] : kStoredMargins)
        this->*margin = Corvu::GetUserProfileInt(m_section, entry, this->*margin);
    m_landscape = Corvu::GetUserProfileInt(m_section, kLandscapeEntry, m_landscape) != 0;
}

void TMargin::SaveReg() const
{
    if (m_section.IsEmpty())
        return;
    for (const auto& [entry, margin] : kStoredMargins)
        Corvu::WriteUserProfileInt(m_section, entry, this->*margin);
    Corvu::WriteUserProfileInt(m_section, kLandscapeEntry, m_landscape);
}

void TMargin::Load(const TPageSettings& page)
{
    m_left = page.margins.left();
    m_right = page.margins.right();
    m_top = page.margins.top();
    m_bottom = page.margins.bottom();
    m_landscape = page.printer.landscape;
}

void TMargin::Save(TPageSettings& page) const
{
    page.margins = QMargins(m_left, m_top, m_right, m_bottom);
    page.printer.landscape = m_landscape;
}

QRect TMargin::ComputeRect(const TDrawContext& dc) const
{
    const TDeviceInfo& device = dc.GetDevice();
    return RectFromEdges(ToPixels(m_left, device.dpiX), ToPixels(m_top, device.dpiY),
                         device.size.width() - ToPixels(m_right, device.dpiX),
                         device.size.height() - ToPixels(m_bottom, device.dpiY));
}

} // namespace CorvuGui
