#include "corvu/gui/controls/btn_img.h"

#include "corvu/gui/dialogs/dialog_items.h"

namespace CorvuGui {

void CBtnImg::OnInit()
{
    CBtnOwner::OnInit();
    m_normal.LoadNeatBitmap(ControlId(this), CImageCv::bc3D);
    m_disabled.LoadDisabledBitmap(ControlId(this), CImageCv::bc3D);
    updateGeometry();
}

void CBtnImg::Draw(TDrawContext& dc)
{
    const CImageCv& image = m_draw.IsDisabled() ? m_disabled : m_normal;
    const QRect& area = m_draw.GetRect();
    if (!image.IsNull())
        image.Draw(dc, QPoint((area.width() - image.GetWidth() + 1) / 2 + area.left(),
                              (area.height() - image.GetHeight() + 1) / 2 + area.top()));
}

QSize CBtnImg::GetContentSize() const
{
    return m_normal.IsNull() ? CBtnOwner::GetContentSize() : m_normal.GetSize();
}

} // namespace CorvuGui
