#pragma once

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/file_dialogs.h"
#include "tests/support/gui/dialog_script.h"
#include "tests/support/gui/message_boxes.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <deque>

class QAction;

namespace Testing {

/// A step that presses one button.
inline TDialogStep Clicking(int id)
{
    return [id](TDialogDriver& dialog) { dialog.Click(id); };
}

/// A fixture with the real workbench and its views, started without the splash window and the Main Menu.
/// Message boxes go to `m_boxes`; a `TDialogScript` answers dialogs, and `AnswerFile` file dialogs.
class TWorkbenchTest : public testing::Test
{
protected:
    TWorkbenchTest();
    ~TWorkbenchTest() override;

    /// Ends the workbench without saving and starts it again, on the settings as they are by then.
    void Restart();

    /// Writes shop.mch and shop.job into `m_folder`, and returns the path of the second.
    /// The shop: W1 (setups AB 2, BA 1) and W2; with release, due date, weight and route,
    /// J1 (0, 9, 1; W1 3 A, W2 4 A), J2 (0, 7, 3; W1 2 B, W2 2 A) and J3 (1, 12, 2; W2 5 A, W1 1 A).
    std::string WriteShopS() const;
    void OpenShopS() { App().OpenWorkspace(WriteShopS().c_str(), true); }
    /// Opens a copy of an example, up to the file that is named, such as "bakery.seq".
    void OpenExample(const std::string& name);

    /// The menu bar's or the main tool bar's action of a command, as it is when its menu is open; null when
    /// the active window's menus do not have it.
    static QAction* FindAction(unsigned id);
    static bool IsEnabled(unsigned id);
    /// Chooses the command as a user does; a missing or disabled one fails the test.
    static void Command(unsigned id);
    /// The same after activating the window.
    static void Command(EWindow window, unsigned id);

    /// Queues the answer to a file dialog; an empty one cancels. A dialog without an answer fails the test,
    /// and so does an answer that is left over.
    void AnswerFile(const std::string& path) { m_fileAnswers.push_back(path); }

    static std::string Title(EWindow window);
    /// In the log book's order.
    static std::vector<std::string> ScheduleNames();

    TScratchFolder m_folder;
    TMessageBoxes m_boxes;
    std::vector<TFileRequest> m_fileRequests;
    std::unique_ptr<CAppMirel> m_app;

private:
    CString OnFileDialog(const TFileRequest& request);

    std::deque<std::string> m_fileAnswers;
};

} // namespace Testing
