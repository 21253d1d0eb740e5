#include "platform/doomed_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool IsFolder(int parent, const char* name, struct stat& status)
{
    return fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

int OpenWithAllRights(int parent, const char* name)
{
    struct stat status = {};
    if (IsFolder(parent, name, status) && (status.st_mode & S_IRWXU) != S_IRWXU)
        fchmodat(parent, name, (status.st_mode & ALLPERMS) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
    return openat(parent, name, kOpenFlags);
}

struct TCloseListing
{
    void operator()(DIR* listing) const { closedir(listing); }
};

} // namespace

CDoomedFolder::CDoomedFolder(const CString& path) : m_descriptor(OpenWithAllRights(AT_FDCWD, path)) {}

CDoomedFolder::CDoomedFolder(const CDoomedFolder& parent, const CString& name)
    : m_descriptor(OpenWithAllRights(parent.m_descriptor, name))
{}

CDoomedFolder::~CDoomedFolder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

CDoomedFolder::TEntries CDoomedFolder::List() const
{
    // A listing closes the descriptor that it is given.
    const int descriptor = openat(m_descriptor, ".", kOpenFlags);
    if (descriptor < 0)
        return {};
    const std::unique_ptr<DIR, TCloseListing> listing(fdopendir(descriptor));
    if (!listing) {
        close(descriptor);
        return {};
    }

    TEntries entries;
    while (const dirent* entry = readdir(listing.get())) {
        const CString name = entry->d_name;
        struct stat status = {};
        if (name != "." && name != "..")
            (IsFolder(m_descriptor, name, status) ? entries.folders : entries.files).push_back(name);
    }
    return entries;
}

void CDoomedFolder::RemoveFile(const CString& name) const
{
    unlinkat(m_descriptor, name, 0);
}

void CDoomedFolder::RemoveEmptyFolder(const CString& name) const
{
    unlinkat(m_descriptor, name, AT_REMOVEDIR);
}
