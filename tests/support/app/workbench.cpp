#include "tests/support/app/workbench.h"

#include "mirel/app/commands/main_menu.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/views/view_factory.h"
#include "tests/support/program_run.h"

#include "corvu/gui/drawing/menu_item_info.h"

#include <QToolBar>

namespace Testing {

namespace {

constexpr char kMachinesOfS[] = R"(Ordinary:
Workcenter: W1
  Release: 0
  Status: A
  Setup: A;B;2 B;A;1
Workcenter: W2
  Release: 0
  Status: A
)";

constexpr char kJobsOfS[] = R"(Shop: Job
Job: J1
  Release: 0
  Due: 9
  Weight: 1
  Oper: W1;3;A
  Oper: W2;4;A
Job: J2
  Release: 0
  Due: 7
  Weight: 3
  Oper: W1;2;B
  Oper: W2;2;A
Job: J3
  Release: 1
  Due: 12
  Weight: 2
  Oper: W2;5;A
  Oper: W1;1;A
)";

} // namespace

TWorkbenchTest::TWorkbenchTest()
{
    SetFilePrompt([this](const TFileRequest& request) { return OnFileDialog(request); });
    Restart();
}

TWorkbenchTest::~TWorkbenchTest()
{
    m_app.reset();
    SetFilePrompt({});
    EXPECT_THAT(m_fileAnswers, testing::IsEmpty()) << "no file dialog came for these";
}

void TWorkbenchTest::Restart()
{
    m_app.reset();
    m_app = std::make_unique<CAppMirel>(GetViewFactory());
    m_app->StartEmpty();
}

std::string TWorkbenchTest::WriteShopS() const
{
    m_folder.Write("shop.mch", kMachinesOfS);
    return m_folder.Write("shop.job", kJobsOfS);
}

void TWorkbenchTest::OpenExample(const std::string& name)
{
    for (const char* extension : {".mch", ".job", ".seq"}) {
        const std::string file = std::filesystem::path(name).replace_extension(extension);
        std::filesystem::copy_file(SourcePath("examples/" + file), m_folder.PathOf(file),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    App().OpenWorkspace(m_folder.PathOf(name).c_str(), true);
}

QAction* TWorkbenchTest::FindAction(unsigned id)
{
    CFrmMain& frame = *App().GetMainFrame();
    frame.UpdateCommands();
    for (const QAction* title : frame.GetMenu().actions()) {
        if (!title->isEnabled())
            continue;
        emit title->menu()->aboutToShow();
        if (QAction* item = CorvuGui::FindCommand(*title->menu(), int(id)); item && item->isVisible())
            return item;
    }
    return CorvuGui::FindCommand(*frame.findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly), int(id));
}

bool TWorkbenchTest::IsEnabled(unsigned id)
{
    const QAction* action = FindAction(id);
    return action && action->isEnabled();
}

void TWorkbenchTest::Command(unsigned id)
{
    QAction* action = FindAction(id);
    ASSERT_TRUE(action && action->isEnabled()) << "command " << id << " cannot be chosen";
    action->trigger();
}

void TWorkbenchTest::Command(EWindow window, unsigned id)
{
    App().GetDocTemplate(window).ActivateFrame();
    Command(id);
}

std::string TWorkbenchTest::Title(EWindow window)
{
    return App().GetFrame(window)->windowTitle().toStdString();
}

std::vector<std::string> TWorkbenchTest::ScheduleNames()
{
    std::vector<std::string> names;
    for (const TSchedule* schedule : Schedules())
        names.push_back(schedule->m_name.Str());
    return names;
}

CString TWorkbenchTest::OnFileDialog(const TFileRequest& request)
{
    m_fileRequests.push_back(request);
    if (m_fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.filter;
        return {};
    }
    const CString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

} // namespace Testing
