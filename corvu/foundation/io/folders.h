#pragma once

#include "platform/cstring.h"

/// Folders on the disk. Every folder returned ends with "/"; those returned by reference are found once
/// and then kept for the life of the process.
namespace CorvuIO {

CString GetCurrentPath();
/// A folder that only this user can enter, inside the system's temporary folder.
const CString& GetTmpPath();
/// The running program's file.
const CString& GetExeFullPath();
/// The running program's folder.
const CString& GetExePath();
/// The operating system's installation prefix.
const CString& GetWindowsPath();
/// The folder of the operating system's programs.
const CString& GetSystemPath();
/// The user's documents; empty when there is no such folder.
const CString& GetUserPath();
/// What to put before a quoted command to have the shell run it.
const CString& GetCmdPath();

/// Creates an empty file with a unique name in the folder, by default in GetTmpPath.
/// Returns its full path; empty when it cannot be made.
CString GetTmpFileName(const char* prefix, const char* folder = nullptr);

/// Makes the folder's path absolute and tells whether the folder can be listed. Creates one level only.
bool CheckDirectory(CString& folder, bool create = false);
/// As CheckDirectory, but throws CExcMessage in place of returning false.
void CheckDirectoryThrow(CString& folder, bool create = false);

/// Deletes all that the folder holds, following no link. True when it is empty afterwards.
bool ClearDirectory(const char* folder);
/// Deletes the folder with all it holds, following no link. True when it is gone afterwards.
bool KillDirectory(const char* folder);

/// The bytes that the user may still write on the volume of an absolute path; otherwise 0.
double GetDiskSpace(const char* path);

} // namespace CorvuIO
