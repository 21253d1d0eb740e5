#include "corvu/foundation/app/registry.h"

#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"

#include <filesystem>
#include <fstream>

namespace Corvu {

namespace {

template <class T>
T ValueOr(const CRegKey& key, const char* name, const T& fallback)
{
    const std::optional<TRegValue> value = key.QueryValue(name);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

CString Unquoted(const CString& text)
{
    const int last = text.GetLength() - 1;
    const bool quoted = last > 0 && text[0] == text[last] && (text[0] == '"' || text[0] == '\'');
    return quoted ? text.Mid(1, last - 1) : text;
}

} // namespace

CRegKey OpenRegSubKey(ERegRoot root, const char* path, bool create)
{
    CRegKey key(root, path, create ? CRegKey::EAccess::Write : CRegKey::EAccess::Read);
    if (!(create ? key.Create() : key.Exists()))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_CANNOT_OPEN_KEY, GetRootRegKeyName(root) + strBSlash + path);
    return key;
}

CString GetRegValueStr(const CRegKey& key, const char* name, const char* fallback)
{
    return ValueOr<CString>(key, name, fallback);
}

int GetRegValueInt(const CRegKey& key, const char* name, int fallback)
{
    return ValueOr(key, name, fallback);
}

bool SetRegValueStr(const CRegKey& key, const char* name, const char* text)
{
    return text ? key.SetValue(name, CString(text)) : key.Create();
}

bool SetRegValueInt(const CRegKey& key, const char* name, int value)
{
    return key.SetValue(name, value);
}

CString GetRootRegKeyName(ERegRoot root)
{
    // The names are numbered in the order of the roots.
    const auto offset = static_cast<unsigned>(root);
    if (offset > static_cast<unsigned>(ERegRoot::Users))
        return strEllipsis;
    return LoadLibString(IDS_LIB_HKEY_CLASSES_ROOT + offset);
}

void CreateUnsecureRegKey(ERegRoot root, const char* path)
{
    OpenRegSubKey(root, path, true);
}

void CreateUnsecureDir(const char* path)
{
    namespace fs = std::filesystem;
    CString folder = path;
    CorvuIO::CheckDirectoryThrow(folder, true);

    std::error_code error;
    fs::permissions(folder.Str(), fs::perms::all | fs::perms::sticky_bit, error);
    if (error)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_CANNOT_RESET_SECURITY, path);
}

CString GetPrivateProfileValueStr(const char* section, const char* key, const char* fallback,
                                  const char* file)
{
    std::ifstream lines(CString(file).Str());
    bool inSection = false;
    for (std::string bytes; std::getline(lines, bytes);) {
        const CString line = CString(bytes).Trim();
        const int equals = line.Find('=');
        if (line[0] == '[')
            inSection = line.Mid(1, line.Find(']') - 1).Trim().CompareNoCase(section) == 0;
        else if (inSection && equals > 0 && line.Left(equals).Trim().CompareNoCase(key) == 0)
            return Unquoted(line.Mid(equals + 1).Trim());
    }
    return fallback;
}

} // namespace Corvu
