#pragma once

#include "platform/cstring.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

/// The roots of the settings store. Only CurrentUser and LocalMachine can hold keys.
enum class ERegRoot {
    ClassesRoot,
    CurrentConfig,
    CurrentUser,
    DynData,
    LocalMachine,
    PerformanceData,
    PerformanceNlsText,
    PerformanceText,
    Users
};

using TRegValue = std::variant<CString, int>;
using TRegValues = std::vector<std::pair<CString, TRegValue>>;

/// A key of the settings store: named texts and integers under a path whose parts are joined by "\".
/// Paths and names ignore case. The object is only an address: every call goes to the files, so other
/// threads and processes see a change at once, and a change that fails leaves the store as it was.
///
/// The user's keys lie in orvik/user.conf under XDG_CONFIG_HOME, the machine's in orvik/system.conf under
/// XDG_CONFIG_DIRS. A user who may not write that file gets a copy of it with the first change,
/// orvik/machine.conf under XDG_CONFIG_HOME, and from then on sees only the copy.
class CRegKey
{
public:
    enum class EAccess { Read, Write };

    CRegKey(ERegRoot root, const CString& path, EAccess access = EAccess::Write);

    bool Exists() const;
    std::optional<TRegValue> QueryValue(const char* name) const;

    /// Every change but DeleteTree makes the key, and those above it, when it is missing.
    bool Create() const;
    bool SetValue(const char* name, const TRegValue& value) const;
    /// Makes these the key's only values, in one step. The keys below it stay.
    bool ReplaceValues(const TRegValues& values) const;
    /// False also when there is no such value.
    bool DeleteValue(const char* name) const;
    /// Deletes the key and those below it.
    bool DeleteTree() const;

private:
    template <class TChange>
    bool Modify(TChange change) const;

    ERegRoot m_root;
    CString m_path;
    EAccess m_access;
};
