#pragma once

#include "platform/color.h"

inline constexpr COLORREF kDefaultColor = RGB(255, 255, 255);

/// Tiles up to this brightness count as dark. Workcenters get such colours, and jobs light ones.
inline constexpr int kMaxDarkBrightness = 140;

/// From 0 for black to 255 for white.
int GetColorBrightness(COLORREF color);

/// The sum of the three channels' differences.
int GetColorDistance(COLORREF first, COLORREF second);
