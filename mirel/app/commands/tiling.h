#pragma once

#include "mirel/app/window_index.h"

#include <QRect>

#include <map>
#include <set>

/// Shares the area out among the windows: a chart or the Log Book across the top where that suits, and the
/// rest in up to two columns of up to two.
std::map<EWindow, QRect> TileWindows(std::set<EWindow> windows, QRect area);
