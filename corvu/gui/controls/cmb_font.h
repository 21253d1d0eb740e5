#pragma once

#include "corvu/gui/controls/cmb_owner.h"

namespace CorvuGui {

/// The installed scalable typefaces that have Latin letters, each drawn in its own face.
class CCmbFont : public CCmbOwner
{
public:
    using CCmbOwner::CCmbOwner;

protected:
    void OnInit() override;
    void Draw(TDrawContext& dc) override;
};

} // namespace CorvuGui
