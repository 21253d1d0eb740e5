#pragma once

#include "plugins/vq/phase.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Vq {

struct TStrategy;

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;

/// Whoever watches a run.
struct TRunObserver
{
    TPhaseCallback onPhase = [](TPhase) {};
    /// Gets the message for a shop that is too large. No other failure has one.
    std::function<void(const std::string&)> onLimit = [](const std::string&) {};
};

/// The strategy for the objective code that the argument begins with; null when there is none.
const TStrategy* StrategyOfArgument(std::string_view argument);

/// Schedules the shop of the folder's exchange files, writes `_user.seq` and returns the exit code.
/// A run that fails writes nothing.
int Run(const TStrategy& strategy, const std::filesystem::path& folder, const TRunObserver& observer = {});

} // namespace Vq
