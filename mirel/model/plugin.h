#pragma once

#include "platform/cstring.h"

#include <memory>
#include <string>
#include <vector>

class CProcess;

/// The command of the first plug-in of the list; the others follow.
inline constexpr int kFirstPluginCommand = 35000;

/// In seconds.
inline constexpr int kMaxTimeLimit = 9999;

/// The mask of the seven objectives; the running time is none that a plug-in can pursue.
inline constexpr int kAllPluginObjectives = 0xFE;

/// The bits of a mask of data features.
enum EDataFeature : int { kFeatureSetupTimes = 1 << 0, kFeatureAvailabilityDates = 1 << 1 };

/// Such as "setup times and availability dates".
CString FormatDataFeatures(int features);

enum class EProgramType { NotChosen = -1, Windowed, Console };

/// Where plug-ins lie. Both folders end with "/", and are the running program's until the application
/// sets them.
struct TPluginFolders
{
    CString root;    ///< of the relative plug-in folders
    CString program; ///< the workbench's own
};

TPluginFolders& PluginFolders();

/// Describes a solver program: its place in the Heuristic menu, how it is started and what it can do.
/// The descriptors are kept as a numbered list in the machine-wide settings of the current application.
class TPlugin
{
public:
    /// Forgets all but the menu path and the name, and supports nothing.
    void Clear();
    /// As `Clear`, but with what a new plug-in starts with.
    void SetDefaults();

    /// The record from the description on. A ";" in a text becomes ",".
    CString FormatFields() const;
    /// The menu path and the name, followed by `FormatFields`.
    CString FormatRecord() const;
    /// Throws `CExcMessage` when a number is missing or malformed.
    void ParseRecord(const char* record);

    /// False past the end of the list. Throws as `ParseRecord`.
    bool LoadFromRegistry(int index);
    static void ClearRegistryList();
    /// Replaces the whole list in one step; on false the old list stays.
    static bool ReplaceRegistryList(const std::vector<TPlugin>& plugins);
    /// True when the command's plug-in exists and supports the current environment.
    bool LoadForCommand(int command);

    bool SupportsObjective(int objective) const { return (m_objectives >> objective & 1) != 0; }
    bool SupportsEnvironment(int environment) const { return (m_environments >> environment & 1) != 0; }

    /// The program's folder, ending with "/".
    CString GetFolder() const;
    /// Empty without a program file.
    CString GetProgramPath() const;
    /// The program file for 0, and the additional files from 1 on; empty past the last.
    CString GetAdditionalFile(int number) const;
    /// Turns an absolute program folder below the plug-in root into a relative one.
    void MakeFolderRelative();
    /// True for a console program whose output the run dialog shows.
    bool IsConsoleRun() const { return m_programType == EProgramType::Console && !m_runInWindow; }

    /// The program, the chosen objective, the time limit and the extra arguments.
    std::vector<std::string> GetArguments() const;
    /// The same as one line, for messages.
    CString GetCommandLine() const;
    /// Starts the program in the folder of the exchange files; a console program gets a terminal. Its
    /// search path begins with its own folder and the workbench's. Null, after a message box, on failure.
    std::unique_ptr<CProcess> StartProcess(const char* workingFolder) const;

    CString m_menuPath; ///< submenus, separated by a backslash
    CString m_name;
    CString m_description;
    CString m_folder; ///< empty for the plug-in root
    CString m_programFile;
    CString m_arguments;
    CString m_additionalFiles; ///< each followed by ";"
    bool m_relativeFolder = true;
    EProgramType m_programType = EProgramType::NotChosen;
    bool m_simplifiedFormat = false;
    int m_objectives = 0;   ///< a bit for each `EObjective`
    int m_environments = 0; ///< a bit for each environment
    int m_dataFeatures = 0; ///< of `EDataFeature`
    bool m_runInWindow = false;
    int m_timeLimit = 0;    ///< in seconds
    bool m_prompt = false;  ///< ask for the objective and the time limit before each run
    bool m_enforce = false; ///< end the program when the time limit has passed

    /// For the current run; not stored.
    int m_chosenObjective = 0;
};
