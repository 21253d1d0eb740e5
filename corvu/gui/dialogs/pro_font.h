#pragma once

#include "corvu/gui/dialogs/pro_tt.h"
#include "corvu/gui/drawing/font_descriptor.h"

namespace CorvuGui {

/// A page that edits the fonts of a program's display areas, one area at a time.
class CProFont : public CProTT
{
public:
    /// The library's own form.
    static TDialogForm StandardForm();

    explicit CProFont(TDialogForm form = StandardForm());

    bool OnKillActive() override;

    /// One descriptor an area, filled in before the page is shown; the page does not delete them.
    /// Each takes the input when its area, or the page, is left.
    TFontDescriptorArray m_fonts;

protected:
    void OnInitDialog() override;

private:
    void OnCbnSelChangeFontType();
    /// False, after telling the user, when the input is not valid.
    bool ReadFontData();

    int m_current = -1;
};

} // namespace CorvuGui
