#pragma once

#include "mirel/app/commands/command_target.h"
#include "mirel/app/view_factory.h"
#include "mirel/app/window_index.h"
#include "mirel/model/deletion_watch.h"
#include "mirel/model/model.h"

#include "corvu/foundation/app/app_cv.h"

#include <array>
#include <memory>
#include <vector>

class CDlgJob;
class CDlgPerform;
class CDocSmart;
class CDocTmpSmart;
class CFrmMain;
class CFrmSmart;
class QFont;
class QWidget;
class TPlugin;
class TView;

namespace CorvuGui {
class TDrawContext;
}

/// How much a confirmation matters. It is asked unless the user's setting is below its level.
enum EConfirmLevel : int { kConfirmAlways, kConfirmCrucial, kConfirmOrdinary };

/// The orders of the Job Pool, in the order of their commands.
enum class EJobOrder { List, ProcessingTime, DueDate, Weight, ReleaseDate };

/// The workbench: it owns the windows, the active schedule and the user's view settings, and carries out
/// the commands that belong to no view. There is one at a time, used on the user-interface thread only.
///
/// Its functions are defined by topic: app_*.cpp, commands/, dialogs/ and plugins/.
class CAppMirel : public Corvu::CAppCv, public TCommandTarget
{
public:
    /// The arguments are those of the command line, without the program. Needs a QApplication.
    explicit CAppMirel(const TViewFactory& views, std::vector<CString> arguments = {});
    ~CAppMirel() override;

    // Start-up and shut-down

    /// Does what the command line asks for; true when the main window is up and the event loop is to run.
    bool InitInstance() override;
    /// Shows the main window with an empty workspace, and asks nothing.
    void StartEmpty();
    /// Destroys the windows and the model without asking. Returns the program's exit code, which tells
    /// whether what the command line asked for has been done.
    int ExitInstance() override;
    /// Installs the file types and resets the plug-in list. Throws `CException`.
    void RegisterProgram();
    void SaveWindowPlacement();
    void ShowAbout(bool fromMenu);

    /// The folder of the plug-in root for this installation's own plug-ins.
    const CString& GetVendorFolderName() const { return m_vendorFolderName; }

    // The windows

    CFrmMain* GetMainFrame() const { return m_mainFrame.get(); }
    /// The main frame, as a parent for dialogs.
    QWidget* GetMainWnd() const;
    CDocTmpSmart& GetDocTemplate(EWindow window) const { return *m_templates[window]; }
    // Null only early in the start-up.
    CDocSmart* GetDocument(EWindow window) const;
    CFrmSmart* GetFrame(EWindow window) const;
    TView* GetView(EWindow window) const;
    /// Short for the `UpdateData` of the window's template.
    void UpdateData(EWindow window, bool modified) const;

    /// Who carries out the command: the view, which may be null, or else the application.
    TCommandTarget& GetCommandTarget(unsigned id, TView* view);
    /// Greys the Schedule menu unless there is something to schedule, and tells whether there is.
    bool EnableScheduleMenu();

    /// Activates the last visible window, preferring one that is not minimised.
    void ActivateNextFrame();
    /// False when no schedule is active or the chart cannot be seen.
    bool FitGanttChart();
    void RedrawObjectiveChart();
    /// The layout that suits the number of schedules.
    void ApplyDefaultLayout();
    /// Lines up the minimised windows along the bottom, and returns the area above them.
    QRect ArrangeIcons();

    // The workspace

    /// Empties the three data documents; false when the user cancels.
    bool CloseDataDocuments();
    /// Opens the .mch, .job and .seq files of the path's base name, up to the first that is missing or
    /// fails; with `stopAtType`, only up to the path's own. Without a path the user is asked for one.
    /// Returns whether the path itself was among the files tried.
    bool OpenWorkspace(const char* path, bool stopAtType);
    /// Opens a file in the window of its type, or imports an algorithm pack; false when no document came.
    bool OpenDocumentFile(const CString& path);

    // Schedules and sorted lists

    TSchedule* GetActiveSchedule() const { return m_activeSchedule; }
    /// Evaluates the schedule and shows it in every window. Null only forgets the active one.
    void ActivateSchedule(TSchedule* schedule, bool modified);
    /// Evaluates every schedule anew, the active one into the displayed timing. Updates no window.
    void EvaluateSchedules();
    /// Empties the log book before a change that voids it; false when the change must not go on.
    bool ClearSequences(bool ask);

    // The lists in the user's orders. They are sorted anew after they have been emptied, as every update of
    // their document does.
    TJobArray& GetSortedJobs();
    TScheduleArray& GetSortedSchedules();
    void EmptySortedJobs() { m_sortedJobs.RemoveAll(); }
    void EmptySortedSchedules() { m_sortedSchedules.RemoveAll(); }

    // Services for dialogs and views

    /// Asks the question of that number, or the ready text; true for yes, and when it is not asked.
    bool Confirm(unsigned messageId, int level, const char* text = nullptr);
    /// Takes the text of a kind, such as IDS_WORD_JOB.
    bool ConfirmDelete(unsigned kindWordId);

    /// The user's font at a multiple of its size. A null context is the screen.
    QFont CreateUserFont(const CorvuGui::TDrawContext* dc, double factor = 1, bool bold = false,
                         bool italic = false) const;
    static QFont CreateDialogFont(const CorvuGui::TDrawContext* dc);

    /// Null while the job window is closed.
    CDlgJob* GetJobWindow() const { return m_jobWindow; }
    CDlgPerform* GetPerformanceWindow() const { return m_performanceWindow; }
    // These two do nothing without an active schedule.
    void ShowJobWindow();
    void OnShopPerformance();
    // A window may close itself with these: it is deleted later.
    void CloseJobWindow();
    void ClosePerformanceWindow();
    void CloseModelessWindows();
    /// The job window shows the operation's job, or for null the same one again.
    void UpdateModelessWindows(TOperation* operation);

    // The data dialogs over a selection. They update the documents.
    void EditJobs(const TJobArray& jobs);
    void EditWorkcenters(const TWorkcenterArray& workcenters);
    void EditMachines(const TMachineArray& machines);

    // Plug-ins
    void OnRunPlugin(unsigned id);
    void RunPlugin(TPlugin& plugin);

protected:
    std::optional<QRect> GetMainWindowRect() const override;
    QSize GetScreenSize() const override;

private:
    void Prepare();
    void RunRegistration(bool install);
    void ReadViewSettings();
    void CreateMainFrame();
    void CreateWindows();
    void ShowMainWindow();
    bool OpenCommandLineFile(const CString& path);
    int GetConfirmLevel() const;

    void AddWorkspaceCommands();
    void OnNewWorkspace();
    void EnterNewShop(int environment);
    void OnSaveWorkspace();
    void OnSaveWorkspaceAs();
    void SaveWorkspaceParts(bool saveAs);
    void OnWorkspaceSettings();
    void OnPrintAll();
    void OnRecentFile(unsigned id);

    void AddWindowCommands();
    void OnShowWindow(unsigned id);
    void OnWindowLayout(unsigned id);
    void OnTile();
    void OnCascade();

    void AddScheduleCommands();
    void OnRule(unsigned id);
    void StoreRuleSchedule(std::unique_ptr<TSchedule> schedule);
    void OnManualEntry();
    void OnCopySchedule();
    void OnEditSchedule();
    void OnDeleteSchedule();
    void OnActivateSchedule(unsigned id);
    void OnJobSort(unsigned id);
    void OnScheduleSort(unsigned id);

    void AddToolCommands();
    void OnObjectives();
    void OnPluginManager();
    void OnOptions();
    void OnGenericNames();
    void OnConvertFiles();

    TViewFactory m_views;
    std::vector<CString> m_arguments;
    CString m_vendorFolderName;
    /// Until the start-up has ended, the window's place is not stored.
    bool m_started = false;
    bool m_commandLineFailed = false;

    std::array<std::unique_ptr<CDocTmpSmart>, kWindowCount> m_templates;
    std::unique_ptr<CFrmMain> m_mainFrame;
    CDlgJob* m_jobWindow = nullptr;
    CDlgPerform* m_performanceWindow = nullptr;

    TSchedule* m_activeSchedule = nullptr;
    TJobArray m_sortedJobs;
    TScheduleArray m_sortedSchedules;
    TDeletionWatch m_sortedJobsWatch;
    TDeletionWatch m_sortedSchedulesWatch;

    CString m_fontFace;
    int m_fontSize = 0; ///< in points
    EJobOrder m_jobOrder = EJobOrder::List;
    int m_scheduleOrder = 0; ///< 0 by name, otherwise 1 + an `EObjective`
    int m_objectiveMask = 0;
};

/// The application object, which must exist.
CAppMirel& App();

/// The schedule that the windows show; null when there is none.
TSchedule* ActiveSchedule();
