#pragma once

#include <filesystem>

namespace PluginCommon {

/// Returns once what was written to the file is on the disk; false when the system says it may not be.
bool FlushFileToDisk(const std::filesystem::path& path);

/// Returns once the names in the folder, as the last rename left them, are on the disk; false when the system
/// says they may not be. A folder that may not be read cannot be flushed, and some file systems have nothing
/// to flush: both count as flushed. Any other failure to open the folder, such as a process out of
/// descriptors, does not.
bool FlushFolderToDisk(const std::filesystem::path& folder);

} // namespace PluginCommon
