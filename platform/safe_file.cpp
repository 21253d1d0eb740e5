#include "platform/safe_file.h"

#include "platform/exception.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace {

CString ResolveLinks(const CString& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path.Str(), error);
    return error ? path : CString(resolved.string());
}

CString NextNameBeside(const CString& target)
{
    static std::atomic<unsigned> counter = 0;
    return target.Left(target.ReverseFind('/') + 1).Str() + ".saving-" + std::to_string(getpid()) + "-" +
           std::to_string(counter++);
}

/// Gives an open file without a name a fresh one beside the target, and returns it.
CString LinkBeside(int descriptor, const CString& target)
{
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    for (;;) {
        CString name = NextNameBeside(target);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            throw CFileException(errno, target);
    }
}

/// Puts the folder's names, as the last rename left them, on the disk. A folder that may not be read cannot
/// be flushed, and some file systems have nothing to flush; any other failure, such as a process out of
/// descriptors, throws.
void FlushFolder(const CString& target)
{
    const CString folder = target.Left(target.ReverseFind('/') + 1);
    const int descriptor =
        open(folder.IsEmpty() ? "." : folder.Str().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM))
        return;
    if (descriptor < 0)
        throw CFileException(errno, target);
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    if (error != 0 && error != EINVAL)
        throw CFileException(error, target);
}

} // namespace

CSafeFile::CSafeFile(const CString& path) : m_target(ResolveLinks(path))
{
    struct stat old = {};
    const bool replaces = stat(m_target, &old) == 0;
    if (replaces && !S_ISREG(old.st_mode))
        throw CFileException(S_ISDIR(old.st_mode) ? EISDIR : EINVAL, path);
    if (replaces && access(m_target, W_OK) != 0)
        throw CFileException(errno, path);

    // A file without a name vanishes with a writer that is killed; it gets one only on Commit,
    // through its entry in /proc, so without /proc it is named from the start.
    const CString folder = m_target.Left(m_target.ReverseFind('/') + 1);
    int descriptor = -1;
    if (access("/proc/self/fd", X_OK) == 0) {
        descriptor =
            open(folder.IsEmpty() ? "." : folder.Str().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            m_unnamed = descriptor;
        else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throw CFileException(errno, path);
    }
    while (descriptor < 0) {
        m_aside = NextNameBeside(m_target);
        descriptor = open(m_aside, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            throw CFileException(errno, path);
    }
    Attach(descriptor, path);
    if (replaces)
        fchmod(descriptor, old.st_mode & 0777);
}

CSafeFile::~CSafeFile()
{
    if (!m_aside.IsEmpty())
        unlink(m_aside);
}

void CSafeFile::Commit()
{
    if (m_unnamed >= 0) {
        m_aside = LinkBeside(m_unnamed, m_target);
        m_unnamed = -1;
    }
    Flush();
    Close();
    Checked(rename(m_aside, m_target));
    m_aside.Empty();
    FlushFolder(m_target);
}
