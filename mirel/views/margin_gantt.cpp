#include "mirel/views/margin_gantt.h"

#include "corvu/foundation/app/user_profile.h"

#include <algorithm>

namespace {

constexpr const char* kPagesPerRowEntry = "Pages per row";
constexpr const char* kPagesPerColumnEntry = "Pages per column";
constexpr const char* kDoNotSplitEntry = "Do not split";

} // namespace

std::unique_ptr<CorvuGui::TMargin> TMarginGantt::Clone() const
{
    return std::make_unique<TMarginGantt>(*this);
}

void TMarginGantt::Copy(const TMargin& other)
{
    if (const auto* gantt = dynamic_cast<const TMarginGantt*>(&other))
        *this = *gantt;
    else
        TMargin::Copy(other);
}

void TMarginGantt::LoadReg()
{
    TMargin::LoadReg();
    if (GetSection().IsEmpty())
        return;
    const auto loadCount = [this](const char* entry, int& count) {
        count = std::clamp(Corvu::GetUserProfileInt(GetSection(), entry, count), 1, kMaxPages);
    };
    loadCount(kPagesPerRowEntry, m_pagesPerRow);
    loadCount(kPagesPerColumnEntry, m_pagesPerColumn);
    m_doNotSplit = Corvu::GetUserProfileInt(GetSection(), kDoNotSplitEntry, m_doNotSplit) != 0;
}

void TMarginGantt::SaveReg() const
{
    TMargin::SaveReg();
    if (GetSection().IsEmpty())
        return;
    Corvu::WriteUserProfileInt(GetSection(), kPagesPerRowEntry, m_pagesPerRow);
    Corvu::WriteUserProfileInt(GetSection(), kPagesPerColumnEntry, m_pagesPerColumn);
    Corvu::WriteUserProfileInt(GetSection(), kDoNotSplitEntry, m_doNotSplit);
}
