#include "corvu/gui/supertext/column_widths.h"

#include "corvu/foundation/math/rounding.h"

#include <algorithm>
#include <climits>

namespace CorvuPrivate {

int LimitLength(double pixels)
{
    return std::clamp(CorvuMath::rint(pixels), 0, INT_MAX / 4);
}

void TColumnWidths::AddCell(int first, int end, int width)
{
    m_count = std::max(m_count, end);
    int& widest = m_widths[{first, end}];
    widest = std::max(widest, width);
}

Corvu::CIntArray TColumnWidths::GetPositions() const
{
    std::vector<int> columns(m_count);
    for (const auto& [span, width] : m_widths) {
        int rest = width;
        for (int column = span.first; column < span.end - 1 && rest > 0; ++column)
            rest -= columns[column];
        columns[span.end - 1] = std::max(columns[span.end - 1], rest);
    }

    Corvu::CIntArray positions{0};
    for (const int width : columns)
        positions.Add(LimitLength(positions[positions.GetUpperBound()] + width));
    return positions;
}

} // namespace CorvuPrivate
