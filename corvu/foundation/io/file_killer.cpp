#include "corvu/foundation/io/file_killer.h"

#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/threads/thread.h"
#include "platform/doomed_folder.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace CorvuIO {

TFileKiller::TFileKiller(const char* folder, bool removeFolder)
    : m_path(GetFullPath(folder)), m_removeFolder(removeFolder)
{
    AppendSlash(m_path);
}

bool TFileKiller::Run()
{
    if (m_path.IsEmpty())
        return false;

    // With its final slash the path of a link would name the folder behind it.
    CString top = m_path;
    RemoveSlash(top);
    std::error_code ignored;
    const auto typeOfTop = [&] { return fs::symlink_status(top.Str(), ignored).type(); };

    PrivateRun(CDoomedFolder(top), m_path, 0, 1);
    if (m_removeFolder && (typeOfTop() == fs::file_type::directory || typeOfTop() == fs::file_type::symlink))
        fs::remove(top.Str(), ignored);
    Callback(m_path, 1);
    return typeOfTop() == fs::file_type::not_found;
}

void TFileKiller::Callback(const char*, double)
{
    CorvuThread::CThread::Break();
}

void TFileKiller::PrivateRun(const CDoomedFolder& folder, const CString& path, double start, double end)
{
    const CDoomedFolder::TEntries entries = folder.List();
    const auto total = static_cast<double>(entries.folders.size() + entries.files.size());
    const auto progressAfter = [&](int count) { return std::lerp(start, end, count / total); };

    int done = 0;
    for (const CString& name : entries.folders) {
        const CString subPath = path + name + kFileSeparator;
        PrivateRun(CDoomedFolder(folder, name), subPath, progressAfter(done), progressAfter(done + 1));
        folder.RemoveEmptyFolder(name);
        Callback(subPath, progressAfter(++done));
    }
    for (const CString& name : entries.files) {
        folder.RemoveFile(name);
        Callback(path + name, progressAfter(++done));
    }
}

} // namespace CorvuIO
