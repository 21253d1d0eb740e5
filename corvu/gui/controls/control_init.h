#pragma once

namespace CorvuGui {

/// Gives a control a virtual OnInit, which a constructor could not call. It runs once: in the
/// OnInitDialog of the control's dialog, before the first exchange, or else when the control is shown.
class TControlInit
{
public:
    /// For a control that is created later and used before it is shown.
    void EnsureInit()
    {
        if (m_initialized)
            return;
        m_initialized = true;
        OnInit();
    }

protected:
    virtual ~TControlInit() = default;
    virtual void OnInit() = 0;

private:
    bool m_initialized = false;
};

} // namespace CorvuGui
