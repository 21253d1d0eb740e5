#include "mirel/app/installation.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/doc_strings.h"
#include "mirel/app/pictures.h"
#include "mirel/app/plugins/plugin_files.h"
#include "mirel/app/settings_names.h"
#include "mirel/model/plugin.h"

#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/text/exc_message.h"
#include "mirel/res/app_texts.h"
#include "platform/file_system.h"
#include "platform/safe_file.h"
#include "platform/text_codec.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

struct TDefaultPlugin
{
    int objectives;
    int environments;
    int dataFeatures = 0;
    EProgramType programType = EProgramType::Console;
    bool prompt = false;
    unsigned additionalFiles = 0;
};

// Bit k of the first mask is objective k, and of the second environment k.
constexpr TDefaultPlugin kDefaultPlugins[] = {
    {0b1111'0110, 0b11'1111, kFeatureSetupTimes | kFeatureAvailabilityDates, EProgramType::Windowed},
    {0b1000'0000, 0b01'0101},
    {.objectives = 0b0000'0100, .environments = 0b01'0100, .additionalFiles = IDS_DEFAULT_PLUGIN_CHAIN_FILES},
    {0b1000'0000, 0b00'1100},
    {.objectives = 0b1111'0010, .environments = 0b01'0100, .prompt = true},
};

constexpr unsigned kFileTypes[] = {IDR_MACHINE_PARK, IDR_JOB_POOL, IDR_SEQUENCE, IDR_ALGORITHM_PACK};

// Below the user's data folder.
constexpr char kUserPluginRoot[] = "Orvik/plugins/";
constexpr char kMimeFile[] = "mime/packages/orvik.xml";
constexpr char kDesktopFile[] = "applications/orvik.desktop";
constexpr char kIconFile[] = "icons/hicolor/scalable/apps/orvik.svg";

QString DataPath(const char* name)
{
    return ToQString(FileSystem::UserDataFolder()) + '/' + name;
}

CString ChooseWritableRoot()
{
    const TPluginFolders& folders = PluginFolders();
    const bool readOnly = folders.root == folders.program && !FileSystem::CanWrite(folders.program);
    return readOnly ? ToCString(DataPath(kUserPluginRoot)) : folders.root;
}

void PreparePluginRoot()
{
    TPluginFolders& folders = PluginFolders();
    if (const CString root = ChooseWritableRoot(); root != folders.root) {
        folders.root = root;
        App().WriteMachineString(Setting::kVital, Setting::kPluginRoot, folders.root);
    }
    CreateFolder(folders.root);
}

TPlugin MakeDefaultPlugin(unsigned index)
{
    const TDefaultPlugin& known = kDefaultPlugins[index];
    TPlugin plugin;
    plugin.SetDefaults();
    plugin.m_name = Corvu::LoadAppString(IDS_DEFAULT_PLUGIN_NAME + index);
    plugin.m_description = Corvu::LoadAppString(IDS_DEFAULT_PLUGIN_TEXT + index);
    plugin.m_programFile = Corvu::LoadAppString(IDS_DEFAULT_PLUGIN_FILE + index);
    plugin.m_additionalFiles = Corvu::LoadAppString(known.additionalFiles);
    plugin.m_objectives = known.objectives;
    plugin.m_environments = known.environments;
    plugin.m_dataFeatures = known.dataFeatures;
    plugin.m_programType = known.programType;
    plugin.m_prompt = known.prompt;
    plugin.m_folder = PluginFolders().program;
    plugin.MakeFolderRelative();
    return plugin;
}

QString MimeTypeOf(unsigned fileType)
{
    return "application/x-" + ToQString(GetDocString(fileType, EDocString::FileTypeId)).toLower();
}

QString FormatMimePackage()
{
    QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const unsigned type : kFileTypes) {
        text += QString("  <mime-type type=\"%1\">\n    <comment>%2</comment>\n    <icon name=\"orvik\"/>\n"
                        "    <glob pattern=\"*%3\"/>\n  </mime-type>\n")
                    .arg(MimeTypeOf(type), ToQString(GetDocString(type, EDocString::FileTypeName)),
                         ToQString(GetDocString(type, EDocString::FilterExtension)));
    }
    return text + "</mime-info>\n";
}

/// A desktop entry is unescaped twice: as a value, and then as a command line.
QString QuoteForDesktopEntry(QString path)
{
    path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    return '"' + path.replace("\\", "\\\\").replace("\n", "\\n").replace("%", "%%") + '"';
}

QString FormatDesktopEntry()
{
    QString mimeTypes;
    for (const unsigned type : kFileTypes)
        mimeTypes += MimeTypeOf(type) + ';';
    return QString("[Desktop Entry]\nType=Application\nName=Orvik\nComment=Production scheduling\n"
                   "Exec=%1 %f\nIcon=orvik\nStartupWMClass=Orvik\nCategories=Office;ProjectManagement;\n"
                   "MimeType=%2\n")
        .arg(QuoteForDesktopEntry(ToQString(CorvuIO::GetExeFullPath())), mimeTypes);
}

void WriteDataFile(const char* name, const QByteArray& bytes)
{
    const QString path = DataPath(name);
    CreateFolder(ToCString(QFileInfo(path).path()));
    CSafeFile file(ToCString(path));
    file.Write(bytes.constData(), bytes.size());
    file.Commit();
}

/// A desktop without these tools keeps no such caches.
void UpdateDesktopCaches()
{
    const auto run = [](const char* tool, const char* folder) {
        QProcess process;
        process.start(tool, {DataPath(folder)});
        process.waitForFinished();
    };
    run("update-mime-database", "mime");
    run("update-desktop-database", "applications");
}

} // namespace

void InstallDefaultPlugins()
{
    PreparePluginRoot();
    std::vector<TPlugin> plugins;
    for (unsigned index = 0; index < std::size(kDefaultPlugins); ++index)
        plugins.push_back(MakeDefaultPlugin(index));
    if (!TPlugin::ReplaceRegistryList(plugins))
        Corvu::ThrowMessage(IDS_SETTINGS_NOT_WRITTEN);
    App().WriteMachineInt(Setting::kVital, Setting::kInstalled, true);
}

void InstallOnFirstStart()
{
    if (App().GetMachineBool(Setting::kVital, Setting::kInstalled))
        return;
    if (TPlugin().LoadFromRegistry(0))
        App().WriteMachineInt(Setting::kVital, Setting::kInstalled, true);
    else
        InstallDefaultPlugins();
}

CString GetVendorFolder(const CString& vendor)
{
    return ChooseWritableRoot() + vendor + '/';
}

void RegisterShellFileTypes()
{
    QFile icon(PicturePath("orvik"));
    icon.open(QIODevice::ReadOnly);
    WriteDataFile(kIconFile, icon.readAll());
    WriteDataFile(kMimeFile, FormatMimePackage().toUtf8());
    WriteDataFile(kDesktopFile, FormatDesktopEntry().toUtf8());
    UpdateDesktopCaches();
}

void UnregisterShellFileTypes()
{
    for (const char* name : {kIconFile, kMimeFile, kDesktopFile})
        QFile::remove(DataPath(name));
    UpdateDesktopCaches();
}
