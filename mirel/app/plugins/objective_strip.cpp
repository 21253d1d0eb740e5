#include "mirel/app/plugins/objective_strip.h"

#include "corvu/gui/drawing/colors.h"
#include "corvu/gui/drawing/draw_context.h"
#include "mirel/app/objective_label.h"
#include "mirel/model/objective.h"
#include "mirel/model/plugin.h"

#include <QPainter>

using namespace CorvuGui;

namespace {

/// Returns the width that they take.
int DrawSymbols(TDrawContext& dc, int mask, int height)
{
    int x = 0;
    int gap = 0;
    for (int objective = 0; objective < kObjectiveCount; ++objective) {
        if (mask >> objective & 1) {
            const int width = DrawObjectiveLabel(dc, QRect(x, 0, 1, height), objective, false);
            gap = x == 0 ? width / 3 : gap;
            x += width + gap;
        }
    }
    return x - gap;
}

} // namespace

void CObjectiveStrip::SetObjectives(int mask)
{
    m_mask = mask;
    update();
}

QSize CObjectiveStrip::sizeHint() const
{
    TDrawContext measurer(TDeviceInfo::Of(*this));
    const int height = fontMetrics().height() * 3 / 2;
    return {DrawSymbols(measurer, kAllPluginObjectives, height), height};
}

void CObjectiveStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TDrawContext dc(painter);
    dc.SetTextColor(GetSysColor(TSysColor::ButtonText));
    DrawSymbols(dc, m_mask, height());
}
