#pragma once

#include "corvu/gui/controls/cmb_owner.h"

#include <QFontDatabase>

namespace CorvuGui {

/// The installed scalable typefaces that have Latin letters, each drawn in its own face.
class CCmbFont : public CCmbOwner
{
public:
    using CCmbOwner::CCmbOwner;

    /// Whether a face with these writing systems draws text. The font database gives a symbol face the
    /// writing system Symbol, often beside Latin, since its characters sit where the letters would.
    static bool DrawsLetters(const QList<QFontDatabase::WritingSystem>& systems);

protected:
    void OnInit() override;
    void Draw(TDrawContext& dc) override;
};

} // namespace CorvuGui
