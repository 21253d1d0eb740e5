#include "corvu/foundation/math/cartesian_point.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

namespace CorvuMath {

namespace {

/// Whether, along one axis, the value lies at least that far beyond both ends.
bool IsBeyond(double value, double oneEnd, double otherEnd, double distance)
{
    return value - std::max(oneEnd, otherEnd) >= distance || std::min(oneEnd, otherEnd) - value >= distance;
}

} // namespace

TCartesianPoint::TCartesianPoint(const QPoint& point) : x(point.x()), y(point.y()) {}

double TCartesianPoint::GetDistanceToPt(const TCartesianPoint& point) const
{
    return std::hypot(x - point.x, y - point.y);
}

double TCartesianPoint::GetDistanceToRay(const TCartesianPoint& a, const TCartesianPoint& b,
                                         bool segment) const
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squaredLength = dx * dx + dy * dy;
    double along = squaredLength == 0 ? 0 : ((x - a.x) * dx + (y - a.y) * dy) / squaredLength;
    if (segment)
        along = std::clamp(along, 0.0, 1.0);
    return GetDistanceToPt({a.x + along * dx, a.y + along * dy});
}

void TCartesianPoint::GetDistanceToPt(const TCartesianPoint& point, double& best) const
{
    if (std::abs(x - point.x) < best && std::abs(y - point.y) < best)
        best = std::min(best, GetDistanceToPt(point));
}

void TCartesianPoint::GetDistanceToRay(const TCartesianPoint& a, const TCartesianPoint& b, bool segment,
                                       double& best) const
{
    if (!segment || !(IsBeyond(x, a.x, b.x, best) || IsBeyond(y, a.y, b.y, best)))
        best = std::min(best, GetDistanceToRay(a, b, segment));
}

} // namespace CorvuMath
