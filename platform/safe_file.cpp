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

} // namespace

CSafeFile::CSafeFile(const CString& path) : m_target(ResolveLinks(path))
{
    struct stat old = {};
    const bool replaces = stat(m_target, &old) == 0;
    if (replaces && !S_ISREG(old.st_mode))
        throw CFileException(S_ISDIR(old.st_mode) ? EISDIR : EINVAL, path);
    if (replaces && access(m_target, W_OK) != 0)
        throw CFileException(errno, path);

    int descriptor = -1;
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
    Flush();
    Close();
    Checked(rename(m_aside, m_target));
    m_aside.Empty();
}
