#pragma once

#include "corvu/gui/controls/btn_owner.h"

namespace CorvuGui {

/// A button that shows a title, apart from its tooltip, in a colour of choice.
class CBtnTxt : public CBtnOwner
{
public:
    enum TArrow { arrowUp, arrowDown, arrowLeft, arrowRight };

    using CBtnOwner::CBtnOwner;

    const CStringW& GetTitle() const { return m_title; }
    void SetTitle(const char* title);
    void SetTitle(const char16_t* title);
    void SetArrowTitle(TArrow arrow);

    /// kAutoColor is the palette's colour for the text of a button.
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color);

    /// Without a tooltip, the button's text becomes its title, with its mnemonic underlined.
    void EnableButtonToolTip(bool on) override;

    QSize sizeHint() const override;

protected:
    void Draw(TDrawContext& dc) override;

private:
    CStringW m_title;
    COLORREF m_color = kAutoColor;
};

} // namespace CorvuGui
