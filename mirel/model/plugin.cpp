#include "mirel/model/plugin.h"

#include "mirel/model/launcher.h"
#include "mirel/model/model.h"

#include "corvu/foundation/app/app_cv.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "mirel/res/model_texts.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char kListSection[] = "Algorithms";
constexpr int kDefaultTimeLimit = 60;

CString EntryName(int index)
{
    return PadNumber(index, 3);
}

CString TextField(CString text)
{
    text.Replace(';', ',');
    return text + ';';
}

/// Without an empty entry, which would stand for the working folder.
std::string SearchPath(const CString& pluginFolder)
{
    CString path;
    for (CString entry : {pluginFolder, PluginFolders().program}) {
        CorvuIO::RemoveSlash(entry);
        if (!entry.IsEmpty())
            path += entry + ':';
    }
    if (const CString inherited = std::getenv("PATH"); !inherited.IsEmpty())
        return (path + inherited).Str();
    return path.Left(path.GetLength() - 1).Str();
}

} // namespace

CString FormatDataFeatures(int features)
{
    CString names;
    if (features & kFeatureSetupTimes)
        names = Corvu::AfxString(IDS_FEATURE_SETUP_TIMES);
    if (features & kFeatureAvailabilityDates)
        names += (names.IsEmpty() ? "" : " and ") + Corvu::AfxString(IDS_FEATURE_AVAILABILITY_DATES);
    return names;
}

TPluginFolders& PluginFolders()
{
    static TPluginFolders folders{CorvuIO::GetExePath(), CorvuIO::GetExePath()};
    return folders;
}

void TPlugin::Clear()
{
    TPlugin cleared;
    cleared.m_menuPath = m_menuPath;
    cleared.m_name = m_name;
    *this = cleared;
}

void TPlugin::SetDefaults()
{
    Clear();
    m_programType = EProgramType::Console;
    m_simplifiedFormat = true;
    m_objectives = 1 << kTotalWeightedTardiness;
    m_environments = (1 << kEnvironmentCount) - 1;
    m_dataFeatures = kFeatureSetupTimes | kFeatureAvailabilityDates;
    m_timeLimit = kDefaultTimeLimit;
}

CString TPlugin::FormatFields() const
{
    CString record = TextField(m_description) + TextField(m_arguments) + TextField(m_folder) +
                     TextField(m_programFile) + m_additionalFiles + ';';
    for (const int number :
         {int(m_relativeFolder), int(m_programType), int(m_simplifiedFormat), m_objectives, m_environments,
          m_dataFeatures, int(m_runInWindow), m_timeLimit, int(m_prompt), int(m_enforce)})
        record += Corvu::IntToStr(number) + ';';
    return record;
}

CString TPlugin::FormatRecord() const
{
    return TextField(m_menuPath) + TextField(m_name) + FormatFields();
}

void TPlugin::ParseRecord(const char* record)
{
    // The text may be one of this object's own.
    const CString text = record;
    SetDefaults();

    CorvuIO::TStringTokenizer fields(text, ';');
    for (CString* field : {&m_menuPath, &m_name, &m_description, &m_arguments, &m_folder, &m_programFile})
        *field = fields.ReadStr();
    for (CString file = fields.ReadStr(); !file.IsEmpty(); file = fields.ReadStr())
        m_additionalFiles += file + ';';

    m_relativeFolder = fields.ReadInt() != 0;
    m_programType = EProgramType(std::clamp(fields.ReadInt(), -1, 1));
    m_simplifiedFormat = fields.ReadInt() != 0;
    m_objectives = fields.ReadInt();
    m_environments = fields.ReadInt();
    m_dataFeatures = fields.ReadInt();
    m_runInWindow = fields.ReadInt() != 0;
    m_timeLimit = fields.ReadInt();
    m_prompt = fields.ReadInt() != 0;
    m_enforce = fields.ReadInt() != 0;
}

bool TPlugin::LoadFromRegistry(int index)
{
    const Corvu::CAppCv* app = Corvu::CAppCv::GetCurrent();
    const CString record =
        app && index >= 0 ? app->GetMachineString(kListSection, EntryName(index)) : CString();
    if (record.IsEmpty())
        return false;
    ParseRecord(record);
    return true;
}

void TPlugin::ClearRegistryList()
{
    ReplaceRegistryList({});
}

bool TPlugin::ReplaceRegistryList(const std::vector<TPlugin>& plugins)
{
    TRegValues values;
    for (const TPlugin& plugin : plugins)
        values.emplace_back(EntryName(int(values.size())), plugin.FormatRecord());
    Corvu::CAppCv* app = Corvu::CAppCv::GetCurrent();
    return app && app->ReplaceMachineSection(kListSection, values);
}

bool TPlugin::LoadForCommand(int command)
{
    return LoadFromRegistry(command - kFirstPluginCommand) && SupportsEnvironment(GetEnvironment());
}

CString TPlugin::GetFolder() const
{
    CString folder = m_relativeFolder || m_folder.IsEmpty() ? PluginFolders().root + m_folder : m_folder;
    CorvuIO::AppendSlash(folder);
    return folder;
}

CString TPlugin::GetProgramPath() const
{
    return m_programFile.IsEmpty() ? CString() : GetFolder() + m_programFile;
}

CString TPlugin::GetAdditionalFile(int number) const
{
    return number == 0 ? m_programFile : Corvu::GetTokenAt(m_additionalFiles, ";", number - 1);
}

void TPlugin::MakeFolderRelative()
{
    const CString& root = PluginFolders().root;
    m_relativeFolder = m_folder.View().starts_with(root.View());
    if (m_relativeFolder) {
        m_folder = m_folder.Mid(root.GetLength());
        CorvuIO::RemoveSlash(m_folder);
    }
}

std::vector<std::string> TPlugin::GetArguments() const
{
    std::vector<std::string> arguments = SplitArguments(m_arguments.View());
    arguments.insert(arguments.begin(), {GetProgramPath().Str(), std::to_string(m_chosenObjective),
                                         std::to_string(m_timeLimit)});
    return arguments;
}

CString TPlugin::GetCommandLine() const
{
    const CString line = '"' + GetProgramPath() + "\" " + Corvu::IntToStr(m_chosenObjective) + ' ' +
                         Corvu::IntToStr(m_timeLimit);
    return m_arguments.IsEmpty() ? line : line + ' ' + m_arguments;
}

std::unique_ptr<CProcess> TPlugin::StartProcess(const char* workingFolder) const
{
    return LaunchProcess({.arguments = GetArguments(),
                          .folder = workingFolder,
                          .environment = {{"PATH", SearchPath(GetFolder())}},
                          .terminal = m_programType == EProgramType::Console},
                         GetCommandLine());
}
