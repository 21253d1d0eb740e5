#include "corvu/gui/controls/lst_mask.h"

#include "corvu/foundation/app/guard.h"

#include <QKeyEvent>

#include <algorithm>

namespace CorvuGui {

bool CLstMask::IsEnabled(int) const
{
    return true;
}

void CLstMask::SetSingleSel(int index)
{
    if (index < 0 || index >= count() || IsEnabled(index))
        CLstOwner::SetSingleSel(index);
}

int CLstMask::FindEnabled(int start, int end, int step) const
{
    if (count() == 0)
        return -1;
    for (int index = std::clamp(start, 0, count() - 1); step > 0 ? index <= end : index >= end;
         index += step) {
        if (IsEnabled(index))
            return index;
    }
    return -1;
}

void CLstMask::FixSelection()
{
    const int current = GetFirstSel();
    if (m_neverEmpty) {
        const int next = FindEnabled(current, count() - 1, 1);
        SetSingleSel(next >= 0 ? next : FindEnabled(current, 0, -1));
    } else if (current >= 0 && !IsEnabled(current)) {
        SetSingleSel(-1);
    }
}

void CLstMask::Draw(TDrawContext& dc)
{
    if (!isEnabled() || !IsEnabled(m_draw.GetItem()))
        dc.SetTextColor(GetSysColor(TSysColor::GrayText));
    CLstOwner::Draw(dc);
}

void CLstMask::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    Corvu::Guarded([&] {
        if (const int index = ItemFromPointAF(event->position().toPoint()); index >= 0) {
            SetSingleSel(index);
            SendSelchange();
        }
    });
}

int CLstMask::FindKeyTarget(int key) const
{
    const int current = GetFirstSel();
    const int last = count() - 1;
    if (current < 0)
        return FindEnabled(0, last, 1);

    const int rows = std::max(GetVisibleRows(), 1);
    const int page = std::max(GetVisibleRows() - 1, 1);
    const auto either = [](int found, int fallback) { return found >= 0 ? found : fallback; };
    switch (key) {
    case Qt::Key_Up:
        return FindEnabled(current - 1, 0, -1);
    case Qt::Key_Down:
        return FindEnabled(current + 1, last, 1);
    case Qt::Key_PageUp:
        return either(FindEnabled(current - page, 0, -1), FindEnabled(0, current, 1));
    case Qt::Key_PageDown:
        return either(FindEnabled(current + page, last, 1), FindEnabled(last, current, -1));
    case Qt::Key_Left:
        return IsMultipleColumn() && current - rows >= 0 ? FindEnabled(current - rows, 0, -rows) : -1;
    case Qt::Key_Right:
        return IsMultipleColumn() && current + rows <= last ? FindEnabled(current + rows, last, rows) : -1;
    default:
        return -1;
    }
}

void CLstMask::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F1) {
        // These are the dialog's.
        event->ignore();
        return;
    }
    Corvu::Guarded([&] {
        if (const int target = FindKeyTarget(key); target >= 0 && target != GetFirstSel()) {
            SetSingleSel(target);
            SendSelchange();
        }
    });
}

} // namespace CorvuGui
