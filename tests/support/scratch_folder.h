#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A fresh temporary folder that is removed, with all it holds, at the end of the scope.
class TScratchFolder
{
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path / name; }

    /// Writes the bytes as they are, making folders as needed, and returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// The file's bytes; empty when there is no such file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

/// Points the settings and data folders of this process, and of its children, into the folder.
void RedirectUserFolders(const TScratchFolder& folder);

/// Gives this process, and the programs that it starts, temporary files of their own, so that a test that
/// spoils its temporary folder disturbs no other test and no user of this machine.
void RedirectTemporaryFiles(const TScratchFolder& folder);

/// Makes every test start with empty settings.
void IsolateSettingsPerTest();

} // namespace Testing
