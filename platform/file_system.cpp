#include "platform/file_system.h"

#include "platform/text_codec.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace FileSystem {

namespace {

std::optional<TFileStatus> StatusOf(const char* path)
{
    struct statx status = {};
    if (statx(AT_FDCWD, path, 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return std::nullopt;
    return TFileStatus{.size = static_cast<std::int64_t>(status.stx_size),
                       .creationTime = status.stx_mask & STATX_BTIME ? status.stx_btime.tv_sec : 0,
                       .accessTime = status.stx_mask & STATX_ATIME ? status.stx_atime.tv_sec : 0,
                       .writeTime = status.stx_mtime.tv_sec};
}

bool SetTimes(const CString& path, timespec access, timespec write)
{
    const timespec times[] = {access, write};
    return utimensat(AT_FDCWD, path, times, 0) == 0;
}

constexpr timespec kKeepTime{0, UTIME_OMIT};

} // namespace

std::optional<TFileStatus> FindFirst(const CString& path)
{
    if (const auto status = StatusOf(path))
        return status;

    const int nameStart = path.ReverseFind('/') + 1;
    CString pattern = path.Mid(nameStart);
    if (pattern.FindOneOf("*?") < 0)
        return std::nullopt;
    pattern.Replace("[", "[[]");

    std::error_code error;
    const fs::path folder = nameStart > 0 ? path.Left(nameStart).Str() : ".";
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
         entry.increment(error)) {
        if (fnmatch(pattern, entry->path().filename().c_str(), FNM_NOESCAPE) != 0)
            continue;
        if (const auto status = StatusOf(entry->path().c_str()))
            return status;
    }
    return std::nullopt;
}

bool CanRead(const CString& path)
{
    return access(path, R_OK) == 0;
}

bool CanWrite(const CString& path)
{
    return access(path, W_OK) == 0;
}

bool SetAccessTime(const CString& path, std::time_t time)
{
    return SetTimes(path, {time, 0}, kKeepTime);
}

bool SetWriteTime(const CString& path, std::time_t time)
{
    return SetTimes(path, kKeepTime, {time, 0});
}

CString CreateUniqueFile(const CString& start)
{
    std::string path = start.Str() + "XXXXXX";
    const int descriptor = mkostemp(path.data(), O_CLOEXEC);
    if (descriptor < 0)
        return {};
    close(descriptor);
    return path;
}

CString CreateUniqueFolder(const CString& start)
{
    std::string path = start.Str() + "XXXXXX";
    return mkdtemp(path.data());
}

CString PrivateFolderIn(const CString& parent)
{
    std::string path = fs::path(parent.Str()) / ("orvik-" + std::to_string(geteuid()));
    mkdir(path.c_str(), S_IRWXU);

    struct stat status = {};
    if (lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
        (status.st_mode & ACCESSPERMS) == S_IRWXU)
        return path;

    return CreateUniqueFolder(path + '-');
}

CString ProgramFile()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).string();
}

CString DocumentsFolder()
{
    return ToCString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

CString UserDataFolder()
{
    return ToCString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace FileSystem
