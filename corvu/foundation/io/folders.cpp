#include "corvu/foundation/io/folders.h"

#include "corvu/foundation/io/file_killer.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"
#include "platform/file_system.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace CorvuIO {

namespace {

CString AsFolder(const CString& path)
{
    CString folder = GetFullPath(path);
    AppendSlash(folder);
    return folder;
}

CString FindTmpPath()
{
    constexpr const char* kUsualParent = "/tmp";
    std::error_code ignored;
    const CString parent = fs::temp_directory_path(ignored).string();
    CString folder = parent.IsEmpty() ? CString() : FileSystem::PrivateFolderIn(parent);
    if (folder.IsEmpty())
        folder = FileSystem::PrivateFolderIn(kUsualParent);
    // An empty answer would have the callers put their files into the current folder.
    if (folder.IsEmpty())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_CANNOT_OPEN_DIRECTORY, kUsualParent);
    return AsFolder(folder);
}

CString FindUserPath()
{
    CString folder = FileSystem::DocumentsFolder();
    return CheckDirectory(folder) ? folder : CString();
}

} // namespace

CString GetCurrentPath()
{
    std::error_code ignored;
    return AsFolder(fs::current_path(ignored).string());
}

const CString& GetTmpPath()
{
    static const CString folder = FindTmpPath();
    return folder;
}

const CString& GetExeFullPath()
{
    static const CString file = FileSystem::ProgramFile();
    return file;
}

const CString& GetExePath()
{
    static const CString folder = GetExeFullPath().Left(GetExeFullPath().ReverseFind(kFileSeparator) + 1);
    return folder;
}

const CString& GetWindowsPath()
{
    static const CString folder = "/usr/";
    return folder;
}

const CString& GetSystemPath()
{
    static const CString folder = GetWindowsPath() + "bin/";
    return folder;
}

const CString& GetUserPath()
{
    static const CString folder = FindUserPath();
    return folder;
}

const CString& GetCmdPath()
{
    static const CString prefix = "\"/bin/sh\" -c ";
    return prefix;
}

CString GetTmpFileName(const char* prefix, const char* folder)
{
    try {
        return FileSystem::CreateUniqueFile((folder && *folder ? AsFolder(folder) : GetTmpPath()) + prefix);
    } catch (const Corvu::CExcMessage&) {
        return {};
    }
}

bool CheckDirectory(CString& folder, bool create)
{
    if (folder.IsEmpty())
        return false;
    folder = AsFolder(folder);

    std::error_code error;
    if (create)
        fs::create_directory(folder.Str(), error);
    const fs::directory_iterator listing(folder.Str(), error);
    return !error;
}

void CheckDirectoryThrow(CString& folder, bool create)
{
    if (!CheckDirectory(folder, create))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_CANNOT_OPEN_DIRECTORY, folder);
}

bool ClearDirectory(const char* folder)
{
    TFileKiller killer(folder, false);
    killer.Run();
    std::error_code ignored;
    return fs::is_empty(killer.GetPath().Str(), ignored);
}

bool KillDirectory(const char* folder)
{
    return TFileKiller(folder, true).Run();
}

double GetDiskSpace(const char* path)
{
    if (!path || *path != kFileSeparator)
        return 0;
    // A path that does not exist yet lies on the volume of the nearest folder above it that does.
    for (fs::path place = path;; place = place.parent_path()) {
        std::error_code error;
        const fs::space_info space = fs::space(place, error);
        if (!error)
            return static_cast<double>(space.available);
        if (!place.has_relative_path())
            return 0;
    }
}

} // namespace CorvuIO
