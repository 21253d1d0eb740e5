#pragma once

#include "plugins/vqls/shop.h"

#include <filesystem>

namespace Vqls {

/// Reads _user.mch and _user.job. A job's operations go to the stages in the order of their lines.
/// Throws a TFailure for anything but a well-formed flow shop within the limits.
TShop ReadShop(const std::filesystem::path& folder);

/// Replaces _user.seq in one step, so an interrupted program leaves its last schedule whole.
void WriteSchedule(const std::filesystem::path& folder, const TSchedule& schedule);

} // namespace Vqls
