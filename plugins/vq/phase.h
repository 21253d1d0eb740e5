#pragma once

#include <functional>

namespace Vq {

/// What a run is busy with.
enum class TPhase { FindBottleneck, SequenceBottleneck, LocalReoptimisation, GlobalReoptimisation };

/// Called whenever a phase begins.
using TPhaseCallback = std::function<void(TPhase)>;

} // namespace Vq
