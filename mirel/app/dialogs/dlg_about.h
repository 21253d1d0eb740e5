#pragma once

#include "mirel/app/dialogs/dlg_a.h"

#include "corvu/gui/drawing/image.h"

/// The first 2 to 4 numbers of the program's version, joined by points.
CString GetVersionText(int count);

/// The About box. Unless it was asked for from the menu, it appears only while the user wants it at
/// start-up.
class CDlgAbout : public CDlgA
{
public:
    explicit CDlgAbout(bool fromMenu);

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Paints the content and returns the size that the whole box needs.
    QSize DrawContent(CorvuGui::TDrawContext& dc) const;
    int GetTopMargin() const;

    bool m_fromMenu;
    bool m_showAtStartUp = true;
    CorvuGui::CImageCv m_picture;
};
