#include "corvu/foundation/io/files.h"

#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/res/foundation_texts.h"
#include "platform/file.h"
#include "platform/file_system.h"

#include <cstring>
#include <filesystem>

namespace CorvuIO {

namespace {

COleDateTime LocalTimeOr(std::time_t time, const COleDateTime& fallback)
{
    const COleDateTime local = COleDateTime::FromCalendarTime(time);
    return time != 0 && local.GetStatus() == COleDateTime::valid ? local : fallback;
}

/// For a missing file, a status without times.
TFileStatus StatusOf(const char* path)
{
    return FileSystem::FindFirst(path).value_or(TFileStatus());
}

} // namespace

bool FileExists(const char* path)
{
    return FileSystem::CanRead(path);
}

std::int64_t FileSize(const char* path)
{
    const auto status = FileSystem::FindFirst(path);
    return status ? status->size : -1;
}

CString FileRead(CFile& file, int count)
{
    try {
        TStringBufferA text;
        text.Read(file, count);
        return text.ToString();
    } catch (const CorvuThread::CExcBreak&) {
        throw;
    } catch (const CException&) {
        return {};
    }
}

void FileWrite(CFile& file, const char* text)
{
    if (text)
        file.Write(text, std::strlen(text));
}

TVersionInfo FileGetVersion(const char* path)
{
    std::error_code ignored;
    if (!std::filesystem::equivalent(CString(path).Str(), GetExeFullPath().Str(), ignored))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_NO_VERSION_INFO, path);
    return GetProgramVersion();
}

COleDateTime FileGetCreationTime(const char* path)
{
    return FileGetCreationTime(StatusOf(path));
}

COleDateTime FileGetLastAccessTime(const char* path)
{
    return FileGetLastAccessTime(StatusOf(path));
}

COleDateTime FileGetLastWriteTime(const char* path)
{
    return FileGetLastWriteTime(StatusOf(path));
}

COleDateTime FileGetCreationTime(const TFileStatus& file)
{
    return LocalTimeOr(file.creationTime, FileGetLastWriteTime(file));
}

COleDateTime FileGetLastAccessTime(const TFileStatus& file)
{
    return LocalTimeOr(file.accessTime, FileGetLastWriteTime(file));
}

COleDateTime FileGetLastWriteTime(const TFileStatus& file)
{
    return LocalTimeOr(file.writeTime, Corvu::odtZero);
}

bool FileSetCreationTime(const char*, const COleDateTime&)
{
    return false;
}

bool FileSetLastAccessTime(const char* path, const COleDateTime& time)
{
    return time.GetStatus() == COleDateTime::valid && FileSystem::SetAccessTime(path, time.ToCalendarTime());
}

bool FileSetLastWriteTime(const char* path, const COleDateTime& time)
{
    return time.GetStatus() == COleDateTime::valid && FileSystem::SetWriteTime(path, time.ToCalendarTime());
}

} // namespace CorvuIO
