#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// Watches what a test program asks of the disk in one folder: the flushes of its files and of itself, and
/// the renames into it. The source file that defines it takes the place of fsync, fdatasync, rename and open
/// in the test program that it is built into, and passes each call on but those that it is told to refuse.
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

    /// Makes each later open of the folder itself for reading fail with the error, as a system that has run
    /// out of descriptors fails it with EMFILE, or a folder that may not be read with EACCES.
    void RefuseFolderOpen(int error);

    /// Makes each later flush of the folder itself fail with the error, as a failing disk fails it with EIO,
    /// or a file system that has nothing to flush for a folder with EINVAL.
    void RefuseFolderFlush(int error);

    /// Makes each later flush of a file in the folder fail with the error, as a failing disk fails it with
    /// EIO.
    void RefuseFileFlush(int error);
};

/// A refusal to open or to flush the folder of a saved file, whether a save must then count the folder as
/// flushed (it may not be read, or its file system has nothing to flush), and the calls it leaves in the log.
struct TFolderRefusal
{
    void (TDiskLog::*refuse)(int);
    int error;
    bool flushed;
    const char* steps;
};

/// The refusals that every save which writes aside and renames must tell apart.
std::vector<TFolderRefusal> FolderRefusals();

} // namespace Testing
