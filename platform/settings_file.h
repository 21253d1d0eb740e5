#pragma once

#include "platform/reg_key.h"

#include <map>

/// The contents of one file of the settings store. The file is plain text:
///
///     [Software\Dunmore\Mirel\View]
///     Face="Times New Roman"
///     Size=7
///
/// Texts stand in quotes and integers do not. A byte that would disturb a line is written as %XX.
struct TSettingsFile
{
    struct TNoCaseLess
    {
        bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
    };
    using TValues = std::map<CString, TRegValue, TNoCaseLess>;

    /// A missing file has no keys, and lines that make no sense are passed over.
    /// Throws CFileException for a file that is there but cannot be read.
    static TSettingsFile Load(const CString& path);
    /// Replaces the file in one step, or throws CFileException.
    void Save(const CString& path) const;

    bool operator==(const TSettingsFile&) const = default;

    /// The values by their key's path. A key also exists when only one below it is listed.
    std::map<CString, TValues, TNoCaseLess> keys;
};
