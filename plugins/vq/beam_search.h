#pragma once

#include "plugins/vq/tool.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vq {

/// A partial schedule in a beam. As a tool it holds the completion by which it was rated.
class TBeamElemt : public TTool
{
public:
    explicit TBeamElemt(const TTool& completion) : TTool(completion) {}

    TSequenceList prefix; ///< the assignments that are decided
    TMachineTable machines;
    TDGraph release; ///< its roots are the operations that may extend the prefix
    double value = kInfinity;
};

/// The best partial schedules of one level, the best first.
class TBeam
{
public:
    explicit TBeam(int width) : m_width(width) {}

    bool IsEmpty() const { return m_elements.empty(); }
    const TBeamElemt& Best() const { return *m_elements.front(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

    /// Whether an element of that value would get a place.
    bool Admits(double value) const;
    /// Puts the element before all that are no better. The last one drops out of a full beam.
    void Insert(std::unique_ptr<TBeamElemt> element);

private:
    std::size_t m_width;
    std::vector<std::unique_ptr<TBeamElemt>> m_elements;
};

/// Sequences parallel machines one operation at a time, following only the most promising prefixes.
class TBeamSearch
{
public:
    /// Gives the tool a whole schedule that begins with the prefix; false when there is none.
    using TCompletion = std::function<bool(TTool& tool, const TSequenceList& prefix)>;

    TBeamSearch(const TTool& tool, int width, TCompletion complete);

    /// The sequences of the best element of the last level.
    TSequenceList Run();

private:
    TBeam FirstLevel() const;
    TStack Branches(const TBeamElemt& parent, const TMachineState& machine) const;
    void Expand(const TBeamElemt& parent, TBeam& next);

    TTool m_trial;
    int m_width;
    TCompletion m_complete;
};

} // namespace Vq
