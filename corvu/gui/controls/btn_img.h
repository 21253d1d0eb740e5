#pragma once

#include "corvu/gui/controls/btn_owner.h"
#include "corvu/gui/drawing/image.h"

namespace CorvuGui {

/// A button that shows the picture whose number is the button's own id.
class CBtnImg : public CBtnOwner
{
public:
    using CBtnOwner::CBtnOwner;

protected:
    void OnInit() override;
    void Draw(TDrawContext& dc) override;
    QSize GetContentSize() const override;

private:
    CImageCv m_normal;
    CImageCv m_disabled;
};

} // namespace CorvuGui
