#include "mirel/model/plugin.h"

#include "mirel/model/launcher.h"

#include "corvu/foundation/app/app_cv.h"
#include "tests/mirel/model/model_fixture.h"
#include "tests/support/scratch_folder.h"

#include <cstdlib>

namespace {

using TTexts = std::vector<std::string>;

class Plugins : public TModelTest
{
protected:
    Plugins()
    {
        PluginFolders() = {.root = m_folder.PathOf(""), .program = "/opt/orvik/"};
        m_plugin.m_name = "Search";
        m_plugin.SetDefaults();
        m_plugin.m_folder = "my solvers";
        m_plugin.m_programFile = "run";
        m_plugin.m_chosenObjective = kTotalWeightedTardiness;
    }

    ~Plugins() override { setenv("PATH", m_searchPath.c_str(), 1); }

    /// What the plug-in saw: its arguments and its search path, a line each.
    std::string RunScript()
    {
        const std::string script =
            m_folder.Write("my solvers/run", "#!/bin/sh\nprintf '%s\\n' \"$@\" \"$PATH\" > seen\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const auto process = m_plugin.StartProcess(m_folder.Path().c_str());
        EXPECT_TRUE(process && process->Wait() == 0);
        return m_folder.Read("seen");
    }

    const std::string m_searchPath = std::getenv("PATH");
    Testing::TScratchFolder m_folder;
    TPlugin m_plugin;
};

TEST_F(Plugins, Records)
{
    m_plugin.m_menuPath = "A\\B\\";
    m_plugin.m_description = "fast; good";
    EXPECT_EQ(m_plugin.FormatRecord().Str(),
              "A\\B\\;Search;fast, good;;my solvers;run;;1;1;1;128;63;3;0;60;0;0;");

    const char* record = ";N;d;-v;/bin/;p;a.dat;b.dat;;0;0;0;6;16;1;1;9;1;0;";
    m_plugin.ParseRecord(record);
    EXPECT_EQ(m_plugin.FormatRecord().Str(), record);
    EXPECT_EQ(m_plugin.GetProgramPath().Str(), "/bin/p");
    EXPECT_EQ(m_plugin.GetAdditionalFile(0).Str(), "p");
    EXPECT_EQ(m_plugin.GetAdditionalFile(2).Str(), "b.dat");
    EXPECT_EQ(m_plugin.GetAdditionalFile(3).Str(), "");
    EXPECT_TRUE(m_plugin.m_prompt && !m_plugin.m_enforce && !m_plugin.IsConsoleRun());

    EXPECT_EQ(ErrorOf([&] { m_plugin.ParseRecord(";N;d;;;p;;1;1"); }), "Integer expected");
    EXPECT_EQ(FormatDataFeatures(3).Str(), "setup times and availability dates");
    EXPECT_EQ(FormatDataFeatures(2).Str(), "availability dates");
}

TEST_F(Plugins, TheListIsKeptInTheSettings)
{
    Corvu::CAppCv app("Mirel");
    app.SetRegistryKey("Tests");
    TPlugin flexibleOnly = m_plugin;
    flexibleOnly.m_environments = 1 << 4;
    ASSERT_TRUE(TPlugin::ReplaceRegistryList({m_plugin, flexibleOnly}));
    EXPECT_EQ(app.GetMachineString("Algorithms", "001").Str(), flexibleOnly.FormatRecord().Str());

    TPlugin loaded;
    EXPECT_TRUE(loaded.LoadForCommand(kFirstPluginCommand));
    EXPECT_FALSE(loaded.LoadForCommand(kFirstPluginCommand + 1));
    SetFlexibleMode(false);
    EXPECT_TRUE(loaded.LoadForCommand(kFirstPluginCommand + 1));
    EXPECT_FALSE(loaded.LoadFromRegistry(2));

    TPlugin::ClearRegistryList();
    EXPECT_FALSE(loaded.LoadFromRegistry(0));
}

TEST_F(Plugins, AFolderBelowTheRootBecomesRelative)
{
    PluginFolders().root = "/plugins/";
    const std::pair<const char*, const char*> cases[] = {{"/plugins/", ""},
                                                         {"/plugins/a/b/", "a/b"},
                                                         {"/Plugins/a/", "/Plugins/a/"},
                                                         {"/plugins2/", "/plugins2/"}};
    for (const auto& [folder, stored] : cases) {
        m_plugin.m_folder = folder;
        m_plugin.MakeFolderRelative();
        EXPECT_EQ(m_plugin.m_folder.Str(), stored);
        EXPECT_EQ(m_plugin.GetFolder().Str(), folder);
    }
}

TEST_F(Plugins, ArgumentsReachTheProgramWithoutAShell)
{
    EXPECT_EQ(SplitArguments(R"( a"b c"d  "" 'e f' "open)"), (TTexts{"ab cd", "", "'e", "f'", "open"}));

    m_plugin.m_arguments = R"x(-v "a b" $(x))x";
    EXPECT_EQ(RunScript(), "7\n60\n-v\na b\n$(x)\n" + m_folder.PathOf("my solvers") +
                               ":/opt/orvik:" + m_searchPath + "\n");
    EXPECT_EQ(std::getenv("PATH"), m_searchPath);
}

TEST_F(Plugins, TheSearchPathHasNoEmptyEntry)
{
    unsetenv("PATH");
    EXPECT_EQ(RunScript(), "7\n60\n" + m_folder.PathOf("my solvers") + ":/opt/orvik\n");
}

TEST_F(Plugins, AMissingProgramIsReported)
{
    m_plugin.m_arguments = "-v";
    EXPECT_FALSE(m_plugin.StartProcess(m_folder.Path().c_str()));
    EXPECT_EQ(m_session.TakeMessages(), "Can't start \"" + m_folder.PathOf("my solvers/run") + "\" 7 60 -v");
}

} // namespace
