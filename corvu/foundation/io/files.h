#pragma once

#include "platform/cstring.h"
#include "platform/date_time.h"
#include "platform/program_version.h"

#include <cstdint>

class CFile;
struct TFileStatus;

/// Single files. Where a size or a time is asked for, the file name may hold the wild cards "*" and "?";
/// the first file that it finds answers. Times are local.
namespace CorvuIO {

/// Whether the file or folder exists and may be read.
bool FileExists(const char* path);
/// -1 when there is no such file.
std::int64_t FileSize(const char* path);

/// Up to count bytes from the current position, zero bytes as blanks; empty when the read fails.
CString FileRead(CFile& file, int count);
void FileWrite(CFile& file, const char* text);

/// Only the running program has a known version; any other file throws CExcMessage.
TVersionInfo FileGetVersion(const char* path);

/// The zero date when there is no such file. A time that is not kept gives the time of the last write.
COleDateTime FileGetCreationTime(const char* path);
COleDateTime FileGetLastAccessTime(const char* path);
COleDateTime FileGetLastWriteTime(const char* path);
COleDateTime FileGetCreationTime(const TFileStatus& file);
COleDateTime FileGetLastAccessTime(const TFileStatus& file);
COleDateTime FileGetLastWriteTime(const TFileStatus& file);

/// Always false: the system lets nobody change a creation time.
bool FileSetCreationTime(const char* path, const COleDateTime& time);
/// Each sets that one time and tells whether it could.
bool FileSetLastAccessTime(const char* path, const COleDateTime& time);
bool FileSetLastWriteTime(const char* path, const COleDateTime& time);

} // namespace CorvuIO
