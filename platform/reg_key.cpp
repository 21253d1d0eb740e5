#include "platform/reg_key.h"

#include "platform/exception.h"
#include "platform/file_system.h"
#include "platform/settings_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr char kKeySeparator = '\\';
constexpr const char* kUserFile = "orvik/user.conf";
constexpr const char* kSystemFile = "orvik/system.conf";
constexpr const char* kSystemFileCopy = "orvik/machine.conf";

std::vector<std::string> NonEmptyParts(const CString& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text.Str());
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

CString NormalKeyPath(const CString& path)
{
    CString normal;
    for (const std::string& part : NonEmptyParts(path, kKeySeparator))
        normal = normal.IsEmpty() ? CString(part) : normal + kKeySeparator + CString(part);
    return normal;
}

bool IsAtOrBelow(const CString& path, const CString& top)
{
    return top.IsEmpty() ||
           (path + kKeySeparator).Left(top.GetLength() + 1).CompareNoCase(top + kKeySeparator) == 0;
}

bool HasKey(const TSettingsFile& settings, const CString& path)
{
    return std::ranges::any_of(settings.keys, [&](const auto& key) { return IsAtOrBelow(key.first, path); });
}

bool IsPresent(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

fs::path UserFolder()
{
    if (const fs::path folder = CString(std::getenv("XDG_CONFIG_HOME")).Str(); folder.is_absolute())
        return folder;
    fs::path home = CString(std::getenv("HOME")).Str();
    if (!home.is_absolute()) {
        const passwd* user = getpwuid(geteuid());
        home = user ? user->pw_dir : "/";
    }
    return home / ".config";
}

/// The first that exists, or else the place in the last and most general folder.
fs::path SystemFile()
{
    fs::path file = fs::path("/etc/xdg") / kSystemFile;
    for (const fs::path folder : NonEmptyParts(std::getenv("XDG_CONFIG_DIRS"), ':')) {
        if (!folder.is_absolute())
            continue;
        file = folder / kSystemFile;
        if (IsPresent(file))
            break;
    }
    return file;
}

bool HoldsKeys(ERegRoot root)
{
    return root == ERegRoot::CurrentUser || root == ERegRoot::LocalMachine;
}

fs::path FileToRead(ERegRoot root)
{
    if (root == ERegRoot::CurrentUser)
        return UserFolder() / kUserFile;
    const fs::path copy = UserFolder() / kSystemFileCopy;
    return IsPresent(copy) ? copy : SystemFile();
}

/// Makes the file's folder if it can, and tells whether the file can be written.
bool PrepareToWrite(const fs::path& file)
{
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return FileSystem::CanWrite(file.parent_path().string()) &&
           (!IsPresent(file) || FileSystem::CanWrite(file.string()));
}

fs::path FileToWrite(ERegRoot root)
{
    fs::path file = FileToRead(root);
    if (!PrepareToWrite(file) && root == ERegRoot::LocalMachine) {
        file = UserFolder() / kSystemFileCopy;
        PrepareToWrite(file);
    }
    return file;
}

/// What cannot be read has no keys.
TSettingsFile LoadForReading(ERegRoot root)
{
    try {
        return HoldsKeys(root) ? TSettingsFile::Load(FileToRead(root).string()) : TSettingsFile();
    } catch (const CFileException&) {
        return {};
    }
}

/// Keeps other threads and processes from changing the folder's settings between our reading and writing.
/// Where the file system has no locks the last writer wins, and the file is still whole.
class TFolderLock
{
public:
    explicit TFolderLock(const fs::path& folder) : m_descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC))
    {
        while (flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    ~TFolderLock()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int m_descriptor;
};

} // namespace

CRegKey::CRegKey(ERegRoot root, const CString& path, EAccess access)
    : m_root(root), m_path(NormalKeyPath(path)), m_access(access)
{}

template <class TChange>
bool CRegKey::Modify(TChange change) const
{
    if (m_access != EAccess::Write || !HoldsKeys(m_root))
        return false;

    const fs::path target = FileToWrite(m_root);
    const TFolderLock lock(target.parent_path());
    try {
        const TSettingsFile before = TSettingsFile::Load(FileToRead(m_root).string());
        TSettingsFile after = before;
        change(after);
        if (after != before)
            after.Save(target.string());
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

bool CRegKey::Exists() const
{
    return HasKey(LoadForReading(m_root), m_path);
}

std::optional<TRegValue> CRegKey::QueryValue(const char* name) const
{
    TSettingsFile settings = LoadForReading(m_root);
    const TSettingsFile::TValues& values = settings.keys[m_path];
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool CRegKey::Create() const
{
    return Modify([&](TSettingsFile& settings) { settings.keys.try_emplace(m_path); });
}

bool CRegKey::SetValue(const char* name, const TRegValue& value) const
{
    return Modify([&](TSettingsFile& settings) { settings.keys[m_path][name] = value; });
}

bool CRegKey::ReplaceValues(const TRegValues& values) const
{
    return Modify([&](TSettingsFile& settings) { settings.keys[m_path] = {values.rbegin(), values.rend()}; });
}

bool CRegKey::DeleteValue(const char* name) const
{
    bool found = false;
    return Modify([&](TSettingsFile& settings) { found = settings.keys[m_path].erase(name) > 0; }) && found;
}

bool CRegKey::DeleteTree() const
{
    return Modify([&](TSettingsFile& settings) {
        const auto erased =
            std::erase_if(settings.keys, [&](const auto& key) { return IsAtOrBelow(key.first, m_path); });
        const CString parent = m_path.Left(m_path.ReverseFind(kKeySeparator));
        if (erased > 0 && !parent.IsEmpty() && !HasKey(settings, parent))
            settings.keys.try_emplace(parent);
    });
}
