#pragma once

#include "corvu/foundation/text/undefined.h"

class QPoint;

namespace CorvuMath {

/// A point of the plane; by default an undefined one.
struct TCartesianPoint
{
    TCartesianPoint() = default;
    TCartesianPoint(double pointX, double pointY) : x(pointX), y(pointY) {}
    TCartesianPoint(const QPoint& point);

    double GetDistanceToPt(const TCartesianPoint& point) const;
    /// The distance to the line through a and b, or to the segment between them.
    double GetDistanceToRay(const TCartesianPoint& a, const TCartesianPoint& b, bool segment) const;

    /// For finding the nearest of many: these lower best to the distance when that is smaller.
    void GetDistanceToPt(const TCartesianPoint& point, double& best) const;
    void GetDistanceToRay(const TCartesianPoint& a, const TCartesianPoint& b, bool segment,
                          double& best) const;

    double x = Nan;
    double y = Nan;
};

} // namespace CorvuMath
