#pragma once

#include <filesystem>
#include <string_view>

namespace PluginCommon {

/// Writes the text beside the file and then puts it in the file's place, so that a crash or a full disk
/// leaves the old file whole. Returns false, having changed nothing, when either step fails.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

} // namespace PluginCommon
