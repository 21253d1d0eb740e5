#include "tests/mirel/app/plugins/plugin_fixture.h"

#include "mirel/app/plugins/dlg_plugin.h"
#include "mirel/app/plugins/dlg_plugin_man.h"
#include "mirel/app/plugins/tree_plug.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// Works the manager's tree with the mouse and the keys.
class TTreeDriver
{
public:
    explicit TTreeDriver(TDialogDriver& manager)
        : m_manager(manager), m_tree(manager.Item<CTreePlug>(IDC_PLUG_TREE))
    {}

    void Select(const char* name) const
    {
        QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, {}, PointOf(name));
    }

    void Drag(const char* name, const char* target, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mousePress(m_tree.viewport(), Qt::LeftButton, keys, PointOf(name));
        const QPoint end = PointOf(target);
        QMouseEvent move(QEvent::MouseMove, end, m_tree.viewport()->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, keys);
        QApplication::sendEvent(m_tree.viewport(), &move);
        QTest::mouseRelease(m_tree.viewport(), Qt::LeftButton, keys, end);
    }

    /// Into the label that is being edited.
    void EnterName(const char* name) const
    {
        QTest::keyClicks(m_tree.focusWidget(), name);
        m_manager.Press(Qt::Key_Return);
        // One turn ends the edit, and the next shows its refusal.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void Rename(const char* name, const char* newName) const
    {
        // A click on the selected item starts an edit by itself, but only after a while.
        if (Selected() != name)
            Select(name);
        m_tree.setFocus();
        m_manager.Press(Qt::Key_F2);
        EnterName(newName);
    }

    std::string Selected() const { return m_tree.selectedItems().at(0)->text(0).toStdString(); }

private:
    QPoint PointOf(const char* name) const
    {
        QTreeWidgetItem* item = m_tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        if (!item)
            throw std::runtime_error(std::string("no item ") + name);
        m_tree.scrollToItem(item);
        return m_tree.visualItemRect(item).center();
    }

    TDialogDriver& m_manager;
    CTreePlug& m_tree;
};

class PluginManager : public TPluginTest
{
protected:
    PluginManager()
    {
        std::vector plugins = {MakeScript("First", "true"), MakeScript("Inner", "true"),
                               MakeScript("Last", "true")};
        plugins[1].m_menuPath = "Folder\\Deep\\";
        Store(plugins);
    }

    static void Manage(const std::function<void(TDialogDriver&, const TTreeDriver&)>& step)
    {
        const TDialogScript script([&](TDialogDriver& manager) { step(manager, TTreeDriver(manager)); });
        Command(ID_TOOLS_PLUGIN_MANAGER);
    }

    const std::vector<std::string> m_initialNames = {"First", "Folder\\Deep\\Inner", "Last"};
};

TEST_F(PluginManager, RearrangesTheMenuOnOkOnly)
{
    const auto rearrangeAnd = [&](int button) {
        Manage([&](TDialogDriver& manager, const TTreeDriver& tree) {
            tree.Drag("Folder", "Deep");
            tree.Drag("Last", "Folder");
            tree.Drag("First", "Inner", Qt::ControlModifier);
            tree.Drag("Last", "Last");
            tree.Select("Deep");
            manager.Click(IDC_PLUG_COPY);
            EXPECT_EQ(tree.Selected(), "Deeq");
            tree.EnterName("Twin");
            tree.Rename("Last", "DEEP");
            EXPECT_THAT(m_boxes.Take(), ElementsAre("Identical items in the same submenu."));
            tree.Rename("Last", "Renamed");
            manager.Click(IDC_PLUG_NEW_FOLDER);
            manager.Press(Qt::Key_Escape);
            manager.Click(button);
        });
    };
    rearrangeAnd(IDCANCEL);
    EXPECT_EQ(StoredNames(), m_initialNames);

    rearrangeAnd(IDOK);
    EXPECT_THAT(StoredNames(),
                ElementsAre("First", "Folder\\Renamed", "Folder\\Deep\\Inner", "Folder\\Deep\\First",
                            "Folder\\Twin\\Inner", "Folder\\Twin\\First"));
    OpenShopS();
    const QAction* renamed = FindAction(kFirstPluginCommand + 1);
    ASSERT_TRUE(renamed);
    // "First" took the F.
    EXPECT_EQ(renamed->text().toStdString(), "&Renamed");
    EXPECT_EQ(dynamic_cast<QMenu&>(*renamed->associatedObjects().at(0)).title().toStdString(), "F&older");
}

TEST_F(PluginManager, ABadLimitHoldsTheSelectionUntilItIsRolledBack)
{
    Manage([&](TDialogDriver& manager, const TTreeDriver& tree) {
        tree.Select("Last");
        manager.Type(IDC_PLUG_TIME_LIMIT, "7");
        manager.Click(IDC_PLUG_ENFORCE);
        tree.Select("First");
        manager.Type(IDC_PLUG_TIME_LIMIT, "0");
        tree.Select("Last");
        QApplication::processEvents();
        EXPECT_EQ(tree.Selected(), "First");
        manager.Click(IDC_PLUG_NEW);
        manager.Click(IDOK);
        EXPECT_THAT(m_boxes.Take(), testing::SizeIs(3));

        manager.Press(Qt::Key_Escape);
        EXPECT_EQ(manager.Text(IDC_PLUG_TIME_LIMIT), "60");
        manager.Click(IDOK);
    });
    ASSERT_EQ(StoredNames(), m_initialNames);
    EXPECT_EQ(Stored()[2].m_timeLimit, 7);
    EXPECT_TRUE(Stored()[2].m_enforce);
}

TEST_F(PluginManager, StaysOpenWhenTheListCannotBeSaved)
{
    Manage([&](TDialogDriver& manager, const TTreeDriver& tree) {
        tree.Select("Folder");
        manager.Click(IDC_PLUG_REMOVE);

        // A file in the folder's place stops even a user who may write everywhere.
        const fs::path settings = fs::path(std::getenv("XDG_CONFIG_HOME")).parent_path();
        fs::rename(settings, m_folder.PathOf("settings"));
        fs::copy_file(m_folder.PathOf("First"), settings);
        manager.Click(IDOK);
        fs::remove(settings);
        fs::rename(m_folder.PathOf("settings"), settings);

        EXPECT_THAT(m_boxes.Take(), ElementsAre("The list of plug-ins cannot be stored in the settings."));
        EXPECT_TRUE(manager.IsOpen());
    });
    EXPECT_EQ(StoredNames(), m_initialNames);

    // A settings file that may not grow would take an empty list, but not the longer one.
    Manage([&](TDialogDriver& manager, const TTreeDriver& tree) {
        tree.Rename("Last", "Last of all, by a longer name");
        std::uintmax_t size = 0;
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(std::getenv("XDG_CONFIG_HOME")).parent_path())) {
            if (!entry.is_regular_file())
                continue;
            const std::string text(std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf()), {});
            if (text.find("Algorithms") != std::string::npos)
                size = entry.file_size();
        }
        ASSERT_GT(size, 0U);
        {
            const TFileSizeLimit noGrowth(size);
            manager.Click(IDOK);
        }

        EXPECT_THAT(m_boxes.Take(), ElementsAre("The list of plug-ins cannot be stored in the settings."));
        EXPECT_TRUE(manager.IsOpen());
    });
    EXPECT_EQ(StoredNames(), m_initialNames);
}

TEST_F(PluginManager, KeepsASubmenuWholeWhoseNameHoldsSeparators)
{
    Manage([](TDialogDriver& manager, const TTreeDriver& tree) {
        tree.Rename("Folder", "First\\a;b");
        manager.Click(IDOK);
    });
    Manage([](TDialogDriver& manager, const TTreeDriver&) { manager.Click(IDOK); });
    EXPECT_THAT(StoredNames(), ElementsAre("First", "First/a,b\\Deep\\Inner", "Last"));
}

TEST_F(PluginManager, AttachesAProgramAndDropsANewPluginThatIsCancelled)
{
    const std::string program = MakeScript("mine/solver", "true").GetProgramPath().Str();
    Manage([&](TDialogDriver& manager, const TTreeDriver& tree) {
        TDialogScript script([](TDialogDriver& properties) { EXPECT_FALSE(properties.IsEnabled(IDOK)); });
        manager.Click(IDC_PLUG_NEW);

        script.Then([&](TDialogDriver& properties) {
            properties.Type(IDC_PLUG_PROGRAM, program.c_str());
            properties.Click(IDOK);
            properties.Type(IDC_PLUG_DESCRIPTION, "Mine");
            properties.Type(IDC_PLUG_NAME, "last");
            properties.Click(IDOK);
            EXPECT_THAT(m_boxes.Take(), ElementsAre("Enter the algorithm name and description.",
                                                    "Identical items in the same submenu."));
            properties.Type(IDC_PLUG_NAME, "Solver");
            AnswerFile(m_folder.Write("mine/table", "1 2 3"));
            properties.Click(IDC_PLUG_ADD_FILE);
            properties.Click(IDC_PLUG_COPY_FILES);
            properties.Click(IDOK);
        });
        tree.Select("First");
        manager.Click(IDC_PLUG_NEW);
        manager.Type(IDC_PLUG_TIME_LIMIT, "5");
        manager.Click(IDC_PLUG_ROLL_BACK);

        tree.Rename("Solver", "Better");
        script.Then([](TDialogDriver& properties) { properties.Click(IDOK); });
        manager.Click(IDC_PLUG_ADVANCED);
        manager.Click(IDOK);
    });

    ASSERT_THAT(StoredNames(), ElementsAre("First", "Better", "Folder\\Deep\\Inner", "Last"));
    EXPECT_EQ(Stored()[1].FormatFields(), "Mine;;A;solver;table;;1;1;1;128;63;3;0;60;0;0;");
    EXPECT_TRUE(IsExecutableFile(m_folder.PathOf("root/A/solver")));
    EXPECT_EQ(m_folder.Read("root/A/table"), "1 2 3");
}

TEST_F(PluginManager, ImportsOverTheSelectedPluginAndKeepsOnlyTheFilesOnCancel)
{
    // Not in a script, which would want to answer the progress dialogs before they close by themselves.
    CDlgPluginMan dialog;
    ShowAndActivate(dialog);
    TDialogDriver manager(dialog);
    const TTreeDriver tree(manager);

    // The pack's submenu will take the place of a plug-in of its name.
    tree.Rename("First", "A");
    for (const auto& [item, button] : {std::pair("Last", IDC_PLUG_EXPORT), {"A", IDC_PLUG_IMPORT}}) {
        tree.Select(item);
        AnswerFile(m_folder.PathOf("pack"));
        manager.Click(button);
    }
    tree.Select("A");
    EXPECT_FALSE(manager.IsEnabled(IDC_PLUG_ADVANCED));
    manager.Click(IDCANCEL);

    EXPECT_EQ(StoredNames(), m_initialNames);
    EXPECT_TRUE(m_folder.Has("root/A/Last"));
}

using PluginProperties = TPluginTest;

void Drop(TDialogDriver& dialog, int id, const std::vector<std::string>& paths)
{
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(path.c_str());
    QMimeData data;
    data.setUrls(urls);
    const QPoint point = dialog.Item(id).mapTo(&dialog.Window(), dialog.Item(id).rect().center());
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog.Window(), &enter);
    QApplication::sendEvent(&dialog.Window(), &drop);
    QApplication::processEvents();
}

TEST_F(PluginProperties, ListsTheFilesAfterAMissingOneAndChecksWhatIsDropped)
{
    TPlugin plugin = MakeScript("a/run", "true");
    plugin.m_additionalFiles = "gone;kept;";
    const std::string kept = m_folder.Write("a/kept", ""), more = m_folder.Write("a/Kept", "");
    const std::string other = MakeScript("root/b/run", "true").GetProgramPath().Str();
    const QTreeWidgetItem item;

    CDlgPlugin dialog(plugin, item);
    RunModal(dialog, [&](TDialogDriver& properties) {
        const auto& files = properties.Item<QListWidget>(IDC_PLUG_FILES);
        EXPECT_THAT(m_boxes.Take(), ElementsAre("Bad filename.\n" + m_folder.PathOf("a/gone")));
        EXPECT_EQ(files.count(), 1);

        Drop(properties, IDC_PLUG_PROGRAM, {other, other});
        Drop(properties, IDC_PLUG_PROGRAM, {kept});
        Drop(properties, IDC_PLUG_FILES, {kept, more, other});
        EXPECT_THAT(m_boxes.Take(),
                    ElementsAre("Only one file can be the executable.", "Invalid executable file.",
                                StartsWith("The additional files are required")));
        EXPECT_EQ(files.selectedItems().size(), 2);

        for (const int answer : {IDNO, IDYES}) {
            m_boxes.Answer(answer);
            Drop(properties, IDC_PLUG_PROGRAM, {other});
            EXPECT_EQ(files.count(), answer == IDYES ? 0 : 2);
        }
        EXPECT_FALSE(properties.IsEnabled(IDC_PLUG_COPY_FILES));
        properties.Click(IDOK);
    });
    EXPECT_THAT(dialog.GetPlugin().FormatFields().Str(), StartsWith("A script;;b;run;;1;"));
}

using PluginTree = TPluginTest;

TEST_F(PluginTree, KeepsASubmenuThatAPluginIsNamedAfterAndSkipsADamagedEntry)
{
    std::vector plugins(4, MakeScript("Fast", "true"));
    plugins[0].m_menuPath = "fast";
    Store(plugins);
    App().WriteMachineString("Algorithms", "001", "damaged");

    CTreePlug tree;
    tree.Fill(true);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(StartsWith("Entry 2 ")));
    ASSERT_TRUE(tree.SaveToRegistry());
    EXPECT_THAT(StoredNames(), ElementsAre("fast\\Fast", "Fasu"));
}

} // namespace
