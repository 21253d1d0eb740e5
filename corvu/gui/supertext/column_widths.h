#pragma once

#include "corvu/gui/supertext/super_text.h"

#include <map>

namespace CorvuGui {

/// The columns from first up to end that one cell spans. Narrower spans come first, then those further left.
struct TSuperText::TExtraTab
{
    int first;
    int end;

    bool operator<(const TExtraTab& other) const
    {
        return std::pair(end - first, first) < std::pair(other.end - other.first, other.first);
    }
};

} // namespace CorvuGui

namespace CorvuPrivate {

/// A length that can be added to another without overflow, whatever sizes a stored text asked for.
int LimitLength(double pixels);

/// Finds the widths of a table's columns from those of its cells.
class TColumnWidths
{
public:
    /// A cell, its padding included, that covers the columns from first up to end.
    void AddCell(int first, int end, int width);
    /// Where each column starts, and then where the last one ends. A cell that spans several columns widens
    /// only the last of them.
    Corvu::CIntArray GetPositions() const;

private:
    int m_count = 0;
    std::map<CorvuGui::TSuperText::TExtraTab, int> m_widths;
};

} // namespace CorvuPrivate
