#pragma once

#include <filesystem>
#include <string_view>

namespace PluginCommon {

/// Writes the text beside the file, on the disk, and then puts it in the file's place, so that a crash, a
/// full disk or a power loss leaves the old file whole or the new one. Returns false when a step fails:
/// having changed nothing, unless the file took its place and only the flush of its folder failed.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

} // namespace PluginCommon
