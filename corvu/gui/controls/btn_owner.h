#pragma once

#include "corvu/gui/controls/owner_drawn.h"

#include <QPushButton>

namespace CorvuGui {

/// A push button whose content a derived class paints. Its text is not shown: it is the tooltip.
class CBtnOwner : public QPushButton, public TOwnerDrawn
{
public:
    explicit CBtnOwner(QWidget* parent = nullptr) : QPushButton(parent), TOwnerDrawn(TLCBDraw::kButton) {}

    /// In check-box mode the button shows the state that its owner sets; a click never changes it.
    /// Leaving the mode clears the state.
    void SetCheckbox(bool on);
    bool IsCheckbox() const { return isCheckable(); }

    bool IsButtonToolTipEnabled() const { return m_toolTipEnabled; }
    virtual void EnableButtonToolTip(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void OnInit() override;
    void Draw(TDrawContext&) override {}
    /// The room that Draw needs.
    virtual QSize GetContentSize() const;

    /// The button's text without the mark of its mnemonic.
    QString GetPlainText() const;

    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_toolTipEnabled = true;
};

} // namespace CorvuGui
