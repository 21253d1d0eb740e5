#pragma once

#include <filesystem>
#include <string>

namespace Testing {

/// Watches what a test program asks of the disk in one folder: the flushes of its files and of itself, and
/// the renames into it. The source file that defines it takes the place of fsync, fdatasync and rename in the
/// test program that it is built into, and passes each call on.
class TDiskLog
{
public:
    explicit TDiskLog(const std::filesystem::path& folder);
    ~TDiskLog();
    TDiskLog(const TDiskLog&) = delete;
    TDiskLog& operator=(const TDiskLog&) = delete;

    /// The calls since the start, in order and separated by "|", told from the side of the file that now lies
    /// at the target: "flush new file aside" while it had another name, "flush new file unnamed" or "flush
    /// new file in place"; "rename new file to target"; "flush folder" for the folder itself; "other" for
    /// anything else.
    std::string Describe(const std::filesystem::path& target) const;
};

} // namespace Testing
