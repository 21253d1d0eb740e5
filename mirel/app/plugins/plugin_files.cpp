#include "mirel/app/plugins/plugin_files.h"

#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/text/exc_message.h"
#include "mirel/model/plugin.h"
#include "mirel/res/app_texts.h"
#include "platform/file.h"
#include "platform/file_system.h"

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct TPendingCopy
{
    CString aside;
    CString target;
};

void ThrowIfFailed(const std::error_code& error, const CString& path)
{
    if (error)
        throw CFileException(error.value(), path);
}

void CopyWithPermissions(const CString& source, const CString& target)
{
    std::error_code error;
    const fs::perms permissions = fs::status(source.Str(), error).permissions();
    if (!error)
        fs::copy_file(source.Str(), target.Str(), fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::permissions(target.Str(), permissions & fs::perms::all, error);
    ThrowIfFailed(error, source);
}

} // namespace

TPrivateFolder::TPrivateFolder() : m_path(FileSystem::CreateUniqueFolder(CorvuIO::GetTmpPath() + "plugin-"))
{
    if (m_path.IsEmpty())
        Corvu::ThrowMessage(IDS_CANNOT_CREATE);
    m_path += '/';
}

TPrivateFolder::~TPrivateFolder()
{
    CorvuIO::KillDirectory(m_path);
}

void CreateFolder(const CString& folder)
{
    std::error_code error;
    fs::create_directories(folder.Str(), error);
    if (error)
        Corvu::ThrowMessage(IDS_CANNOT_CREATE);
}

bool IsPlainName(const CString& name)
{
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7F; };
    return !name.IsEmpty() && name != "." && name != ".." && name.FindOneOf("/\\;") < 0 &&
           std::ranges::none_of(name, isControl);
}

bool IsRegularFile(const CString& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path.Str(), ignored);
}

bool IsExecutableFile(const CString& path)
{
    constexpr fs::perms kExecute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    std::error_code ignored;
    const fs::file_status status = fs::status(path.Str(), ignored);
    return fs::is_regular_file(status) && (status.permissions() & kExecute) != fs::perms::none;
}

TFileNames GetPluginFiles(const TPlugin& plugin)
{
    TFileNames names = {plugin.m_programFile};
    for (CString name; !(name = plugin.GetAdditionalFile(int(names.size()))).IsEmpty();)
        names.push_back(name);
    return names;
}

bool HaveEqualContents(const CString& firstPath, const CString& secondPath)
{
    const auto readBlock = [](CFile& file) {
        std::string block(1 << 16, '\0');
        block.resize(file.Read(block.data(), block.size()));
        return block;
    };
    CFile first(firstPath, CFile::modeRead), second(secondPath, CFile::modeRead);
    for (;;) {
        const std::string block = readBlock(first);
        if (block != readBlock(second))
            return false;
        if (block.empty())
            return true;
    }
}

void CopyFiles(const TFileNames& names, const CString& fromFolder, const CString& toFolder)
{
    std::error_code error;
    if (fs::equivalent(fromFolder.Str(), toFolder.Str(), error))
        return;

    std::vector<TPendingCopy> copies;
    const auto removeLeftovers = qScopeGuard([&] {
        for (const TPendingCopy& copy : copies)
            fs::remove(copy.aside.Str(), error);
    });
    for (const CString& name : names) {
        const CString target = toFolder + name;
        if (fs::is_directory(target.Str(), error))
            throw CFileException(EISDIR, target);
        const CString aside = FileSystem::CreateUniqueFile(toFolder + ".copy-");
        if (aside.IsEmpty())
            throw CFileException(errno, target);
        copies.push_back({aside, target});
        CopyWithPermissions(fromFolder + name, aside);
    }
    for (const TPendingCopy& copy : copies) {
        fs::rename(copy.aside.Str(), copy.target.Str(), error);
        ThrowIfFailed(error, copy.target);
    }
}
