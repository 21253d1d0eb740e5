#pragma once

#include "corvu/gui/controls/lst_owner.h"

namespace CorvuGui {

/// A single-selection list whose disabled items are grey and cannot be selected.
class CLstMask : public CLstOwner
{
public:
    using CLstOwner::CLstOwner;

    virtual bool IsEnabled(int item) const;

    /// Whether FixSelection always selects something, which it does at first.
    void SetNeverEmpty(bool on) { m_neverEmpty = on; }
    /// Takes the selection off a disabled item: to the next enabled one, else the nearest before it.
    void FixSelection();

    /// Ignores a disabled item.
    void SetSingleSel(int index) override;

protected:
    void Draw(TDrawContext& dc) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The first enabled item of start, start + step, ... up to and including end; else -1.
    int FindEnabled(int start, int end, int step) const;
    int FindKeyTarget(int key) const;

    bool m_neverEmpty = true;
};

} // namespace CorvuGui
