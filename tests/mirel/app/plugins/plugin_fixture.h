#pragma once

#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/model/plugin.h"
#include "tests/support/app/workbench.h"

#include <sys/resource.h>

namespace Testing {

/// Shell commands that write a valid schedule "Mine" for shop S, in the simplified format.
extern const std::string kWriteSchedule;

/// Lets the event loop run until the condition holds; fails the test after a minute.
void WaitUntil(const std::function<bool()>& condition);

/// Waits for the end of a run, and closes its dialog with Enter.
TDialogStep CloseWhenTitled(std::string title);

/// While it lives, no file of this process may grow beyond the size: a write past it fails, even the
/// superuser's, and does not end the program.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(std::uintmax_t size);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit m_full = {};
    void (*m_signal)(int) = nullptr;
};

/// The workbench with an empty plug-in list, and a plug-in root in the scratch folder.
class TPluginTest : public TWorkbenchTest
{
protected:
    TPluginTest();
    ~TPluginTest() override;

    /// Writes an executable shell script into the scratch folder and describes it, under its file name.
    TPlugin MakeScript(const std::string& file, const std::string& commands) const;

    static void Store(const std::vector<TPlugin>& plugins);
    static std::vector<TPlugin> Stored();
    /// Each as menu path and name.
    static std::vector<std::string> StoredNames();

private:
    TPluginFolders m_folders = PluginFolders();
};

} // namespace Testing
