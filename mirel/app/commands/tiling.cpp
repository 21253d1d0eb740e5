#include "mirel/app/commands/tiling.h"

#include <optional>

namespace {

using TWindows = std::set<EWindow>;
using TPlaces = std::map<EWindow, QRect>;

/// The earlier windows go to the left column.
constexpr EWindow kSplitOrder[] = {kObjectiveChart, kMachinePark, kSequence, kGanttChart, kJobPool, kLogBook};
/// The earlier window of a column is the upper one.
constexpr EWindow kPairOrder[] = {kMachinePark, kGanttChart, kSequence, kLogBook, kJobPool, kObjectiveChart};

constexpr double kTopShare = 0.35;
constexpr double kCrowdedTopShare = 0.25;
constexpr double kRightColumnShare = 0.25;
constexpr double kLeftShare = 0.4;
constexpr double kUpperShare = 0.45;
/// Two columns of two.
constexpr std::size_t kGridCapacity = 4;

// Each cuts a share off the area and returns it.
QRect CutTop(QRect& area, double share)
{
    const QRect part(area.topLeft(), QSize(area.width(), int(area.height() * share)));
    area.setTop(area.top() + part.height());
    return part;
}

QRect CutLeft(QRect& area, double share)
{
    const QRect part(area.topLeft(), QSize(int(area.width() * share), area.height()));
    area.setLeft(area.left() + part.width());
    return part;
}

QRect CutRight(QRect& area, double share)
{
    const int width = int(area.width() * share);
    area.setWidth(area.width() - width);
    return {area.left() + area.width(), area.top(), width, area.height()};
}

std::optional<EWindow> ChooseTopWindow(const TWindows& windows)
{
    const std::size_t count = windows.size();
    if (count == 2 && windows.contains(kLogBook))
        return kLogBook;
    if (count >= 2 && windows.contains(kGanttChart))
        return kGanttChart;
    if (count == 3 && windows.contains(kLogBook))
        return kLogBook;
    return std::nullopt;
}

void PlaceColumn(const TWindows& group, QRect area, TPlaces& places)
{
    std::size_t left = group.size();
    for (const EWindow window : kPairOrder) {
        if (group.contains(window))
            places[window] = --left > 0 ? CutTop(area, kUpperShare) : area;
    }
}

} // namespace

TPlaces TileWindows(TWindows windows, QRect area)
{
    TPlaces places;
    if (const std::optional<EWindow> top = ChooseTopWindow(windows)) {
        places[*top] = CutTop(area, windows.size() > kGridCapacity ? kCrowdedTopShare : kTopShare);
        windows.erase(*top);
    }
    if (windows.size() > kGridCapacity) {
        places[kObjectiveChart] = CutRight(area, kRightColumnShare);
        windows.erase(kObjectiveChart);
    }

    const std::size_t leftCount = windows.size() / 2;
    TWindows leftGroup;
    for (const EWindow window : kSplitOrder) {
        if (leftGroup.size() < leftCount && windows.erase(window) > 0)
            leftGroup.insert(window);
    }
    if (!leftGroup.empty())
        PlaceColumn(leftGroup, CutLeft(area, kLeftShare), places);
    PlaceColumn(windows, area, places);
    return places;
}
