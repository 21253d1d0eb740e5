#include "tests/mirel/app/plugins/plugin_fixture.h"

#include "corvu/foundation/io/folders.h"
#include "mirel/app/plugins/dlg_run_comp.h"
#include "mirel/app/plugins/tree_plug.h"
#include "mirel/app/settings_names.h"
#include "mirel/views/view_factory.h"

#include <QApplication>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace Testing;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct TEntry
{
    const char* name;
    unsigned mode = AE_IFREG | 0755;
    const char* hardLink = nullptr;
};

std::string Archive(const std::vector<TEntry>& entries)
{
    std::string bytes(1 << 16, '\0');
    std::size_t size = 0;
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_ustar(writer);
    archive_write_set_bytes_in_last_block(writer, 1);
    archive_write_open_memory(writer, bytes.data(), bytes.size(), &size);
    for (const auto& [name, mode, hardLink] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name);
        archive_entry_set_mode(entry, mode);
        archive_entry_set_size(entry, 0);
        archive_entry_set_hardlink(entry, hardLink);
        if ((mode & AE_IFMT) == AE_IFLNK)
            archive_entry_set_symlink(entry, "/bin/sh");
        EXPECT_EQ(archive_write_header(writer, entry), ARCHIVE_OK);
        archive_entry_free(entry);
    }
    archive_write_free(writer);
    return bytes.substr(0, size);
}

/// "run" and then files "1", "2" and so on.
std::vector<TEntry> ManyEntries(int count)
{
    static std::vector<std::string> names;
    for (int index = int(names.size()); index < count; ++index)
        names.push_back(std::to_string(index));
    std::vector<TEntry> entries = {{"run"}};
    for (int index = 1; index < count; ++index)
        entries.push_back({names[index].c_str()});
    return entries;
}

std::string Integer(std::size_t value)
{
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string String(const std::string& text)
{
    return Integer(text.size() + 1) + text + '\0';
}

/// A pack made without the code under test; as it stands, a sound one.
struct TPack
{
    std::string title = "ORVIK Algorithm File";
    std::string vendor = "Acme";
    std::string record = ";Solver;Text;;;run;;1;1;1;128;63;3;0;60;0;0;";
    int fileCount = 1;
    std::string data = Archive({{"run"}});

    std::string Bytes() const
    {
        std::uint32_t sum = 0;
        for (std::size_t index = 0; index < data.size(); ++index)
            sum += std::uint8_t(data[index]) * (index % 2 ? 256 : 1);
        return String(title) + String(vendor) + String(record) + String("") + Integer(fileCount) +
               Integer(data.size()) + Integer(sum) + data;
    }
};

class Packs : public TPluginTest
{
protected:
    bool Export(const std::vector<TPlugin>& plugins) const
    {
        CTreePlug tree;
        tree.Fill(false);
        for (const TPlugin& plugin : plugins)
            tree.InsertIntoTree(plugin);
        return CTreePlug::ExportPack(m_folder.PathOf("out.alg"), *tree.GetRoot());
    }

    void Import(const std::string& bytes) const { App().OpenDocumentFile(m_folder.Write("in.alg", bytes)); }

    std::set<std::string> FilesBelow(const char* name) const
    {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path() / name))
            files.insert(entry.path().lexically_relative(m_folder.Path() / name));
        return files;
    }

    int ModeOf(const char* name) const { return int(fs::status(m_folder.PathOf(name)).permissions()); }
};

TEST_F(Packs, CarryPluginsThatShareAFileAndImportOnlyOnce)
{
    std::vector<TPlugin> plugins;
    for (const std::string name : {"one", "two"}) {
        plugins.push_back(MakeScript(name + '/' + name, R"(. "${0%/*}/gemeinsam ü")"));
        plugins.back().m_menuPath = "X";
        plugins.back().m_description = "Two\nlines";
        plugins.back().m_additionalFiles = "gemeinsam ü;";
        m_folder.Write(name + "/gemeinsam ü", kWriteSchedule);
    }
    ASSERT_TRUE(Export(plugins));
    const std::string pack = m_folder.Read("out.alg");
    const auto record = [](const std::string& name) {
        return String("X\\;" + name + ";Two\nlines;;;" + name + ";gemeinsam ü;;1;1;1;128;63;3;0;60;0;0;");
    };
    EXPECT_TRUE(pack.starts_with(String("ORVIK Algorithm File") + String("A") + record("one") +
                                 record("two") + String("") + Integer(3)));

    Import(pack);
    Import(pack);
    EXPECT_TRUE(fs::is_empty(CorvuIO::GetTmpPath().Str())) << "the work of each is in a folder of its own";
    EXPECT_THAT(StoredNames(), ElementsAre("A\\X\\one", "A\\X\\two"));
    EXPECT_EQ(Stored().at(0).m_description, "Two\nlines");
    EXPECT_THAT(FilesBelow("root"), ElementsAre("A", "A/gemeinsam ü", "A/one", "A/two"));

    fs::remove_all(m_folder.PathOf("one"));
    fs::remove_all(m_folder.PathOf("two"));
    OpenShopS();
    for (const int command : {kFirstPluginCommand, kFirstPluginCommand + 1}) {
        const TDialogScript script(CloseWhenTitled("Ready"));
        Command(command);
    }
    EXPECT_EQ(Schedules().GetSize(), 2);
    EXPECT_THAT(m_boxes.Take(), IsEmpty());
}

TEST_F(Packs, GoToTheUsersDataFolderWhenTheRootIsAReadOnlyProgramFolder)
{
    // Not even the superuser can write to a folder that is missing.
    PluginFolders().root = PluginFolders().program = m_folder.PathOf("program/");
    Import(TPack().Bytes());

    const fs::path program = fs::path(std::getenv("XDG_DATA_HOME")) / "Orvik/plugins/Acme/run";
    EXPECT_EQ(Stored().at(0).GetProgramPath().Str(), program.string());
    EXPECT_TRUE(fs::exists(program));
    EXPECT_FALSE(m_folder.Has("program"));
}

TEST_F(Packs, GiveFilesPlainModesAndReplaceLinksInsteadOfFollowingThem)
{
    fs::create_directory(m_folder.PathOf("root/Acme"));
    fs::create_symlink(m_folder.Write("victim", "mine"), m_folder.PathOf("root/Acme/data"));
    Import(TPack{.fileCount = 2, .data = Archive({{"run", AE_IFREG | 06700}, {"data", AE_IFREG | 0666}})}
               .Bytes());

    EXPECT_THAT(StoredNames(), ElementsAre("Acme\\Solver"));
    EXPECT_EQ(ModeOf("root/Acme/run"), 0755);
    EXPECT_EQ(ModeOf("root/Acme/data"), 0644);
    EXPECT_EQ(m_folder.Read("victim"), "mine");
}

TEST_F(Packs, ABadOneChangesNothing)
{
    const std::string sound = TPack().Bytes();
    std::string changed = sound;
    changed[changed.size() - 12] ^= 1;
    const auto withSecond = [](TEntry entry) {
        return TPack{.fileCount = 2, .data = Archive({{"run"}, entry})}.Bytes();
    };
    const std::pair<const char*, std::string> cases[] = {
        {"title", TPack{.title = "Orvik Algorithm File"}.Bytes()},
        {"vendor outside", TPack{.vendor = "../x"}.Bytes()},
        {"vendor empty", TPack{.vendor = ""}.Bytes()},
        {"vendor here", TPack{.vendor = "."}.Bytes()},
        {"vendor above", TPack{.vendor = ".."}.Bytes()},
        {"vendor with a backslash", TPack{.vendor = "a\\b"}.Bytes()},
        {"vendor with a control character", TPack{.vendor = "a\tb"}.Bytes()},
        {"vendor cut short", TPack{.vendor = "x\0y"s}.Bytes()},
        {"program outside", TPack{.record = ";S;T;;;../run;;1;1;1;128;63;3;0;60;0;0;"}.Bytes()},
        {"program not packed", TPack{.record = ";S;T;;;other;;1;1;1;128;63;3;0;60;0;0;"}.Bytes()},
        {"record", TPack{.record = ";S;T;;;run;;1;1"}.Bytes()},
        {"entry outside", withSecond({"../y"})},
        {"symbolic link", withSecond({"link", AE_IFLNK | 0777})},
        {"hard link", withSecond({"link", AE_IFREG | 0644, "run"})},
        {"entry twice", withSecond({"run"})},
        {"too few files", TPack{.fileCount = 2}.Bytes()},
        {"too many files", TPack{.data = Archive({{"run"}, {"more"}})}.Bytes()},
        {"over 1024 files", TPack{.fileCount = 1025, .data = Archive(ManyEntries(1025))}.Bytes()},
        {"count", TPack{.fileCount = -1}.Bytes()},
        {"foreign data", TPack{.data = "no archive"}.Bytes()},
        {"changed byte", changed},
        {"one byte more", sound + '\0'},
        {"one byte less", sound.substr(0, sound.size() - 1)},
    };

    Store({MakeScript("root/old", "true")});
    for (const auto& [fault, bytes] : cases) {
        SCOPED_TRACE(fault);
        Import(bytes);
        EXPECT_THAT(m_boxes.Take(), ElementsAre("Invalid file format."));
        EXPECT_THAT(FilesBelow(""), ElementsAre("in.alg", "root", "root/old"));
        EXPECT_THAT(StoredNames(), ElementsAre("old"));
    }
}

TEST_F(Packs, OneOnTheCommandLineEndsTheProgramWithTheOutcome)
{
    // The progress dialog may be gone before a script could find it, so only the greetings are closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        QWidget* const dialog = QApplication::activeModalWidget();
        if (dialog && !dynamic_cast<CDlgRunComp*>(dialog))
            dialog->close();
    });
    closer.start(10);

    const auto exitCodeAfter = [this](const std::string& bytes) {
        App().WriteMachineString(Setting::kVital, Setting::kPluginRoot, m_folder.PathOf("root/").c_str());
        m_app.reset();
        m_app = std::make_unique<CAppMirel>(GetViewFactory(),
                                            std::vector<CString>{m_folder.Write("in.alg", bytes)});
        EXPECT_FALSE(m_app->InitInstance());
        return m_app->ExitInstance();
    };
    EXPECT_EQ(exitCodeAfter("rubbish"), 1);
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Invalid file format."));
    EXPECT_EQ(exitCodeAfter(TPack().Bytes()), 0);
    EXPECT_THAT(StoredNames(), ElementsAre("Acme\\Solver"));
}

TEST_F(Packs, OneThatCannotBeInstalledReplacesNoFile)
{
    m_folder.Write("root/Acme/run", "old");
    m_folder.Write("root/Acme/data/inside", "");
    Import(TPack{.fileCount = 2, .data = Archive({{"run"}, {"data"}})}.Bytes());

    EXPECT_THAT(m_boxes.Take(), ElementsAre(testing::HasSubstr("Acme/data")));
    EXPECT_EQ(m_folder.Read("root/Acme/run"), "old");
    EXPECT_THAT(FilesBelow("root/Acme"), ElementsAre("data", "data/inside", "run"));
    EXPECT_THAT(StoredNames(), IsEmpty());
}

TEST_F(Packs, ARefusedExportKeepsTheOlderPack)
{
    const TPlugin sound = MakeScript("a/run", "true");
    TPlugin namesake = MakeScript("b/run", "false"), missing = sound, outside = sound, climbing = sound,
            wordy = sound;
    namesake.m_name = "Other";
    missing.m_additionalFiles = "missing;";
    outside.m_additionalFiles = "../b/run;";
    // From the plug-in's folder and from any other, this name leads to the namesake's program.
    std::string climb;
    for (int level = 0; level < 40; ++level)
        climb += "../";
    climbing.m_additionalFiles = CString(climb + m_folder.PathOf("b/run").substr(1) + ';');
    const auto inodeOfNamesake = [&] {
        struct stat status = {};
        stat(m_folder.PathOf("b/run").c_str(), &status);
        return status.st_ino;
    };
    const ino_t namesakeInode = inodeOfNamesake();
    wordy.m_description = CString('x', 4095);
    // With "a/run", 1025 files, in records of fewer than 4095 bytes.
    std::vector<TPlugin> crowded = {sound, MakeScript("c/go", "true"), MakeScript("d/went", "true")};
    for (int file = 1; file <= 1022; ++file) {
        TPlugin& plugin = crowded[file <= 511 ? 1 : 2];
        plugin.m_additionalFiles += CString(std::to_string(file)) + ';';
        m_folder.Write((file <= 511 ? "c/" : "d/") + std::to_string(file), "");
    }

    m_folder.Write("out.alg", "older");
    for (const std::vector<TPlugin>& plugins : std::vector<std::vector<TPlugin>>{
             {sound, namesake}, {missing}, {outside}, {climbing}, {wordy}, crowded}) {
        EXPECT_FALSE(Export(plugins));
        EXPECT_THAT(m_boxes.Take(), ElementsAre("Cannot copy the files."));
    }
    EXPECT_EQ(inodeOfNamesake(), namesakeInode) << "no file outside the work is replaced";
    EXPECT_FALSE(Export({}));
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Nothing to export."));
    EXPECT_EQ(m_folder.Read("out.alg"), "older");
}

TEST_F(Packs, InterruptStopsTheWorkWithoutAMessage)
{
    const TDialogScript script([](TDialogDriver& wait) { wait.Click(IDC_RUN_INTERRUPT); });
    m_folder.Write("file", "bytes");
    EXPECT_FALSE(CDlgRunComp::Run(1, [&](TArchiveProgress& progress) {
        while (!progress.interrupted)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        CompressFiles(m_folder.PathOf(""), {"file"}, m_folder.PathOf("data"), progress);
        ADD_FAILURE() << "the work went on";
    }));
    EXPECT_THAT(m_boxes.Take(), IsEmpty());
}

} // namespace
