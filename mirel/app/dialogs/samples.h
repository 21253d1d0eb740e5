#pragma once

#include "mirel/model/id.h"
#include "mirel/model/route.h"

#include <QWidget>

/// Shows an object's tile without a label.
class CTileSample : public QWidget
{
public:
    using QWidget::QWidget;

    void SetObject(const TID& object);
    QSize sizeHint() const override { return {0, 3 * fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TID m_object{EKind::Job};
};

/// Shows a route as a bar.
class CRouteSample : public QWidget
{
public:
    using QWidget::QWidget;

    void SetRoute(const TRoute& route);
    QSize sizeHint() const override { return {0, 3 * fontMetrics().height() / 2}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TRoute m_route;
};
