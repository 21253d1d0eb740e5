// The one place where the plug-ins of the standard library call the system directly: the standard library
// cannot ask that a file reach the disk, and without that a power loss may take a saved file with it.

#include "plugins/common/disk_flush.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace PluginCommon {

bool FlushFileToDisk(const std::filesystem::path& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

bool FlushFolderToDisk(const std::filesystem::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM;
    const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return flushed;
}

} // namespace PluginCommon
