#pragma once

#include "platform/cstring.h"

#include <cstdint>
#include <ctime>
#include <optional>

/// What the file system tells of a file. A time that it does not keep is 0.
struct TFileStatus
{
    std::int64_t size = 0;
    std::time_t creationTime = 0;
    std::time_t accessTime = 0;
    std::time_t writeTime = 0;
};

/// The services for files and folders that the standard library lacks.
namespace FileSystem {

/// The status of the file of that very name, or else of the first that "*" and "?" in its name match.
std::optional<TFileStatus> FindFirst(const CString& path);

bool CanRead(const CString& path);
bool CanWrite(const CString& path);

bool SetAccessTime(const CString& path, std::time_t time);
bool SetWriteTime(const CString& path, std::time_t time);

/// Creates an empty file, open to its owner only, whose path is the start and a unique ending.
/// Returns that path; empty on failure.
CString CreateUniqueFile(const CString& start);
/// The same for a folder. Its path does not end with "/".
CString CreateUniqueFolder(const CString& start);

/// A folder in the parent that belongs to this user and is closed to all others. It is the same for
/// every run, unless somebody else has taken its name. Empty when none can be made.
CString PrivateFolderIn(const CString& parent);

/// The running program's file; empty when the system does not tell.
CString ProgramFile();

/// The user's folder for documents, as the desktop's list of user folders names it; it may not exist.
CString DocumentsFolder();

/// The user's folder for data that programs share, such as menu entries and icons; it may not exist.
CString UserDataFolder();

} // namespace FileSystem
