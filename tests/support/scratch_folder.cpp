#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace Testing {

namespace {

class TSettingsIsolation : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { RedirectUserFolders(m_folder.emplace()); }
    void OnTestEnd(const testing::TestInfo&) override { m_folder.reset(); }

    std::optional<TScratchFolder> m_folder;
};

} // namespace

TScratchFolder::TScratchFolder()
{
    std::string pattern = fs::temp_directory_path() / "orvik-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TScratchFolder::~TScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TScratchFolder::Write(std::string_view name, std::string_view bytes) const
{
    const fs::path path = m_path / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TScratchFolder::Read(std::string_view name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(m_path / name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool TScratchFolder::Has(std::string_view name) const
{
    return fs::exists(m_path / name);
}

void RedirectUserFolders(const TScratchFolder& folder)
{
    setenv("XDG_CONFIG_HOME", folder.PathOf("config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", folder.PathOf("system-config").c_str(), 1);
    setenv("XDG_DATA_HOME", folder.PathOf("data").c_str(), 1);
}

void RedirectTemporaryFiles(const TScratchFolder& folder)
{
    // Open to all, with the sticky bit, like the usual one: some tests go on as another user.
    fs::permissions(folder.Path(), fs::perms::all | fs::perms::sticky_bit);
    setenv("TMPDIR", folder.Path().c_str(), 1);
}

void IsolateSettingsPerTest()
{
    testing::UnitTest::GetInstance()->listeners().Append(new TSettingsIsolation);
}

} // namespace Testing
