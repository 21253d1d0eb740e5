#pragma once

#include "corvu/gui/controls/spin_button.h"

namespace CorvuGui {

/// A spin control whose upper end means "infinite".
class CSpinInfinity : public CSpinButton
{
public:
    /// What the buddy shows at the upper end.
    static constexpr const char* kInfinityText = "oxo";

    using CSpinButton::CSpinButton;

protected:
    QString TextFromPos(int position) const override
    {
        return position >= GetUpper() ? kInfinityText : CSpinButton::TextFromPos(position);
    }

    std::optional<int> PosFromText(const QString& text) const override
    {
        return text == kInfinityText ? GetUpper() : CSpinButton::PosFromText(text);
    }
};

} // namespace CorvuGui
