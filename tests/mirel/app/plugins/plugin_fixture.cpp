#include "tests/mirel/app/plugins/plugin_fixture.h"

#include <QTest>

#include <csignal>

namespace fs = std::filesystem;

namespace Testing {

const std::string kWriteSchedule = R"(
printf '%s\n' 'Schedule: Mine' 'Machine: Wkc000' 'Oper: Job001' 'Oper: Job000' 'Oper: Job002' \
    'Machine: Wkc001' 'Oper: Job001' 'Oper: Job002' 'Oper: Job000' > _user.seq
)";

void WaitUntil(const std::function<bool()>& condition)
{
    EXPECT_TRUE(QTest::qWaitFor(condition, 60000));
}

TFileSizeLimit::TFileSizeLimit(std::uintmax_t size)
{
    getrlimit(RLIMIT_FSIZE, &m_full);
    rlimit limit = m_full;
    limit.rlim_cur = size;
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFileSizeLimit::~TFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_full);
    std::signal(SIGXFSZ, m_signal);
}

TDialogStep CloseWhenTitled(std::string title)
{
    return [title](TDialogDriver& run) {
        WaitUntil([&] { return !run.Title().ends_with("running..."); });
        EXPECT_EQ(run.Title(), title);
        run.Press(Qt::Key_Return);
        EXPECT_FALSE(run.IsOpen());
    };
}

TPluginTest::TPluginTest()
{
    PluginFolders().root = m_folder.PathOf("root/");
    fs::create_directory(PluginFolders().root.Str());
    Store({});
}

TPluginTest::~TPluginTest()
{
    PluginFolders() = m_folders;
}

TPlugin TPluginTest::MakeScript(const std::string& file, const std::string& commands) const
{
    const fs::path path = m_folder.Write(file, "#!/bin/sh\n" + commands + '\n');
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);

    TPlugin plugin;
    plugin.SetDefaults();
    plugin.m_name = plugin.m_programFile = path.filename().string();
    plugin.m_description = "A script";
    plugin.m_folder = path.parent_path().string() + '/';
    plugin.MakeFolderRelative();
    return plugin;
}

void TPluginTest::Store(const std::vector<TPlugin>& plugins)
{
    EXPECT_TRUE(TPlugin::ReplaceRegistryList(plugins));
}

std::vector<TPlugin> TPluginTest::Stored()
{
    std::vector<TPlugin> plugins;
    for (TPlugin plugin; plugin.LoadFromRegistry(int(plugins.size()));)
        plugins.push_back(plugin);
    return plugins;
}

std::vector<std::string> TPluginTest::StoredNames()
{
    std::vector<std::string> names;
    for (const TPlugin& plugin : Stored())
        names.push_back((plugin.m_menuPath + plugin.m_name).Str());
    return names;
}

} // namespace Testing
