#include "plugins/common/whole_file.h"

#include "plugins/common/disk_flush.h"

#include <fstream>

namespace PluginCommon {

bool ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::path aside = path;
    aside += ".part";
    std::ofstream file(aside, std::ios::binary);
    file << text;
    file.close();

    std::error_code error;
    if (file && FlushFileToDisk(aside)) {
        std::filesystem::rename(aside, path, error);
        if (!error)
            return FlushFolderToDisk(path.parent_path());
    }
    std::filesystem::remove(aside, error);
    return false;
}

} // namespace PluginCommon
