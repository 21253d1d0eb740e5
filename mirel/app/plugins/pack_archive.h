#pragma once

// The data block of an algorithm pack: a tar archive of regular files without folders, compressed with gzip.
// Of a file it keeps the name, the bytes and whether it is executable. Both functions throw
// `CFileException`, and may run on any thread.

#include "mirel/app/plugins/plugin_files.h"

#include <atomic>

/// Shared between the work and whoever watches it.
struct TArchiveProgress
{
    std::atomic<int> filesDone = 0;
    /// Makes the work fail at its next block.
    std::atomic<bool> interrupted = false;
};

void CompressFiles(const CString& folder, const TFileNames& names, const CString& dataPath,
                   TArchiveProgress& progress);

/// Unpacks into an empty folder and returns the names. Refuses a block that is not exactly `fileCount`
/// regular files with plain, distinct names.
TFileNames UncompressFiles(const CString& dataPath, const CString& folder, int fileCount,
                           TArchiveProgress& progress);
