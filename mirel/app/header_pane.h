#pragma once

#include "mirel/app/view.h"

#include <QWidget>

/// The client area of a window's frame. It holds the view over the body, and paints the header strips and
/// corners around it.
class CHeaderPane : public QWidget
{
public:
    using QWidget::QWidget;

    TView* GetView() const { return m_view; }
    /// Takes the view's widget as a child.
    void SetView(TView& view);

    QRect GetBodyRect() const { return m_body; }
    void RecalcLayout();
    void InvalidateStrip(EStrip strip) { update(GetStripRect(strip)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// The wheel works over the strips as it does over the body.
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect GetStripRect(EStrip strip) const;
    void DrawStrip(CorvuGui::TDrawContext& dc, EStrip strip, const QRect& area);

    TView* m_view = nullptr;
    QRect m_body;
};
