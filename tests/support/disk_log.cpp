#include "tests/support/disk_log.h"

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace Testing {

namespace {

struct TCall
{
    bool flush = false;
    bool folder = false;
    ino_t inode = 0;   ///< of the flushed file or folder, or of the renamed file
    nlink_t links = 0; ///< names of the flushed file
    std::filesystem::path renamedTo;
};

struct TWatch
{
    std::mutex mutex;
    std::filesystem::path folder; ///< empty while nobody watches
    std::vector<TCall> calls;
    int refusal = 0;          ///< the error of an open of the folder for reading, or 0
    int flushRefusal = 0;     ///< the error of a flush of the folder, or 0
    int fileFlushRefusal = 0; ///< the error of a flush of a file in the folder, or 0
};

TWatch& Watch()
{
    static TWatch watch;
    return watch;
}

ino_t InodeAt(const char* path)
{
    struct stat status = {};
    return lstat(path, &status) == 0 ? status.st_ino : 0;
}

std::filesystem::path PathOf(int descriptor)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

bool IsIn(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    return path == folder || path.parent_path() == folder;
}

/// Notes the flush and returns the error with which it is refused, or 0.
int NoteFlush(int descriptor)
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    struct stat status = {};
    if (watch.folder.empty() || !IsIn(PathOf(descriptor), watch.folder) || fstat(descriptor, &status) != 0)
        return 0;
    watch.calls.push_back({.flush = true,
                           .folder = S_ISDIR(status.st_mode),
                           .inode = status.st_ino,
                           .links = status.st_nlink,
                           .renamedTo = {}});
    if (!S_ISDIR(status.st_mode))
        return watch.fileFlushRefusal;
    return status.st_ino == InodeAt(watch.folder.c_str()) ? watch.flushRefusal : 0;
}

void NoteRename(const char* from, const char* to)
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(to, error);
    if (watch.folder.empty() || !IsIn(target, watch.folder))
        return;
    watch.calls.push_back({.inode = InodeAt(from), .renamedTo = target});
}

/// The error with which an open of the path is refused, or 0.
int RefusalOf(const char* path, int flags)
{
    if ((flags & O_ACCMODE) != O_RDONLY)
        return 0;
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    if (watch.refusal == 0 || watch.folder.empty())
        return 0;
    struct stat status = {};
    struct stat folder = {};
    const bool isFolder = stat(path, &status) == 0 && stat(watch.folder.c_str(), &folder) == 0 &&
                          status.st_dev == folder.st_dev && status.st_ino == folder.st_ino;
    return isFolder ? watch.refusal : 0;
}

template <class Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

TDiskLog::TDiskLog(const std::filesystem::path& folder)
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    watch.folder = std::filesystem::canonical(folder);
    watch.calls.clear();
    watch.refusal = 0;
    watch.flushRefusal = 0;
    watch.fileFlushRefusal = 0;
}

TDiskLog::~TDiskLog()
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    watch.folder.clear();
    watch.refusal = 0;
    watch.flushRefusal = 0;
    watch.fileFlushRefusal = 0;
}

void TDiskLog::RefuseFolderOpen(int error)
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    watch.refusal = error;
}

void TDiskLog::RefuseFolderFlush(int error)
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    watch.flushRefusal = error;
}

void TDiskLog::RefuseFileFlush(int error)
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    watch.fileFlushRefusal = error;
}

std::string TDiskLog::Describe(const std::filesystem::path& target) const
{
    TWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    const std::filesystem::path place = std::filesystem::canonical(target);
    const ino_t newFile = InodeAt(place.c_str());
    const ino_t folder = InodeAt(watch.folder.c_str());

    std::string text;
    bool inPlace = false;
    for (const TCall& call : watch.calls) {
        text += text.empty() ? "" : "|";
        if (call.flush && call.folder) {
            text += call.inode == folder ? "flush folder" : "other";
        } else if (call.flush && call.inode == newFile) {
            text += inPlace           ? "flush new file in place"
                    : call.links == 0 ? "flush new file unnamed"
                                      : "flush new file aside";
        } else if (!call.flush && call.inode == newFile && call.renamedTo == place) {
            text += "rename new file to target";
            inPlace = true;
        } else {
            text += "other";
        }
    }
    return text;
}

std::vector<TFolderRefusal> FolderRefusals()
{
    constexpr const char* kOpenRefused = "flush new file aside|rename new file to target";
    constexpr const char* kFlushRefused = "flush new file aside|rename new file to target|flush folder";
    return {{&TDiskLog::RefuseFolderOpen, EACCES, true, kOpenRefused},
            {&TDiskLog::RefuseFolderOpen, EPERM, true, kOpenRefused},
            {&TDiskLog::RefuseFolderOpen, EMFILE, false, kOpenRefused},
            {&TDiskLog::RefuseFolderOpen, EIO, false, kOpenRefused},
            {&TDiskLog::RefuseFolderFlush, EIO, false, kFlushRefused},
            {&TDiskLog::RefuseFolderFlush, EINVAL, true, kFlushRefused}};
}

} // namespace Testing

// Interposed on the C library for the test program; each passes the call on unchanged, but an open or a flush
// that the log refuses.

extern "C" int fsync(int descriptor)
{
    if (const int refusal = Testing::NoteFlush(descriptor); refusal != 0) {
        errno = refusal;
        return -1;
    }
    static auto* const next = Testing::Next<int(int)>("fsync");
    return next(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    if (const int refusal = Testing::NoteFlush(descriptor); refusal != 0) {
        errno = refusal;
        return -1;
    }
    static auto* const next = Testing::Next<int(int)>("fdatasync");
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    Testing::NoteRename(from, to);
    static auto* const next = Testing::Next<int(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (const int refusal = Testing::RefusalOf(path, flags); refusal != 0) {
        errno = refusal;
        return -1;
    }
    static auto* const next = Testing::Next<int(const char*, int, ...)>("open");
    return next(path, flags, mode);
}
