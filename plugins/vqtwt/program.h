#pragma once

#include "plugins/vqtwt/console.h"

#include <filesystem>

namespace Vqtwt {

/// Schedules the job shop of the folder's exchange files for least total weighted tardiness and returns
/// the exit code. _user.seq is written last, so a run that fails or is interrupted delivers nothing.
int RunProgram(const std::filesystem::path& folder, const TConsole& console);

} // namespace Vqtwt
