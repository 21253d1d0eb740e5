#include "mirel/model/color.h"

#include <algorithm>
#include <cstdlib>

int GetColorBrightness(COLORREF color)
{
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    return (blue + 2 * green + 2 * red + 2 * std::max({red, green, blue})) / 7;
}

int GetColorDistance(COLORREF first, COLORREF second)
{
    return std::abs(GetRValue(first) - GetRValue(second)) + std::abs(GetGValue(first) - GetGValue(second)) +
           std::abs(GetBValue(first) - GetBValue(second));
}
