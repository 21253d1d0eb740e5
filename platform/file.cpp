#include "platform/file.h"

#include "platform/exception.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

int SystemOpenFlags(unsigned flags)
{
    int result = O_CLOEXEC;
    result |= flags & CFile::modeReadWrite ? O_RDWR : flags & CFile::modeWrite ? O_WRONLY : O_RDONLY;
    result |= flags & CFile::modeCreate ? O_CREAT : 0;
    result |= flags & CFile::modeAppend ? O_APPEND : 0;
    return result;
}

/// Locks and then empties a file just opened, as the flags ask. Returns an errno value, or 0.
int Prepare(int descriptor, unsigned flags)
{
    struct stat status = {};
    if (fstat(descriptor, &status) != 0)
        return errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;

    if (flags & (CFile::shareDenyWrite | CFile::shareExclusive)) {
        const bool alone = flags & (CFile::shareExclusive | CFile::modeWrite | CFile::modeReadWrite);
        // A file system without locks must not make the file unusable.
        if (flock(descriptor, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return errno;
    }

    const bool truncates = (flags & CFile::modeCreate) && !(flags & CFile::modeNoTruncate);
    if (truncates && S_ISREG(status.st_mode) && ftruncate(descriptor, 0) != 0)
        return errno;
    return 0;
}

} // namespace

CFile::CFile(const CString& path, unsigned flags)
{
    int error = 0;
    if (!Open(path, flags, &error))
        throw CFileException(error, path);
}

CFile::~CFile()
{
    Abandon();
}

bool CFile::Open(const CString& path, unsigned flags, int* systemError)
{
    Abandon();
    const int descriptor = open(path, SystemOpenFlags(flags), 0666);
    const int error = descriptor < 0 ? errno : Prepare(descriptor, flags);
    Attach(descriptor, path);
    if (error)
        Abandon();
    if (systemError)
        *systemError = error;
    return !error;
}

void CFile::Close()
{
    if (IsOpen())
        Checked(close(std::exchange(m_descriptor, -1)));
}

std::size_t CFile::Read(void* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = read(m_descriptor, static_cast<char*>(buffer) + done, size - done);
        if (count == 0)
            break;
        if (count > 0 || errno != EINTR)
            done += Checked(count);
    }
    return done;
}

void CFile::Write(const void* buffer, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = write(m_descriptor, static_cast<const char*>(buffer) + done, size - done);
        if (count >= 0 || errno != EINTR)
            done += Checked(count);
    }
}

void CFile::Flush()
{
    Checked(fsync(m_descriptor));
}

void CFile::Seek(std::int64_t position)
{
    Checked(lseek(m_descriptor, position, SEEK_SET));
}

std::int64_t CFile::GetPosition() const
{
    return Checked(lseek(m_descriptor, 0, SEEK_CUR));
}

std::int64_t CFile::GetLength() const
{
    struct stat status = {};
    Checked(fstat(m_descriptor, &status));
    return status.st_size;
}

void CFile::SetLength(std::int64_t length)
{
    Checked(ftruncate(m_descriptor, length));
}

void CFile::Attach(int descriptor, const CString& path)
{
    Abandon();
    m_descriptor = descriptor;
    m_path = path;
}

std::int64_t CFile::Checked(std::int64_t result) const
{
    if (result < 0)
        throw CFileException(errno, m_path);
    return result;
}

void CFile::Abandon()
{
    if (IsOpen())
        close(std::exchange(m_descriptor, -1));
}
