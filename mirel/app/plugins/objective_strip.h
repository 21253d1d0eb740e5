#pragma once

#include <QWidget>

/// Shows the symbols of some objectives side by side.
class CObjectiveStrip : public QWidget
{
public:
    using QWidget::QWidget;

    /// A bit for each `EObjective`.
    void SetObjectives(int mask);

    /// With room for all that a plug-in can support.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_mask = 0;
};
