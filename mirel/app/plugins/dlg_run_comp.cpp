#include "mirel/app/plugins/dlg_run_comp.h"

#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/res/plugins_texts.h"

#include "ui_run_pack.h"

bool CDlgRunComp::Run(int fileCount, TWork work)
{
    CDlgRunComp dialog(fileCount, std::move(work));
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.m_outcome.get();
    return true;
}

CDlgRunComp::CDlgRunComp(int fileCount, TWork work)
    : CDlgRunning(CorvuGui::Form<Ui::RunPackForm>()), m_fileCount(fileCount), m_work(std::move(work))
{}

bool CDlgRunComp::InitRun()
{
    if (m_fileCount == 0) {
        CorvuGui::AfxMB(IDS_NOTHING_TO_EXPORT);
        return true;
    }
    Item<QProgressBar>(IDC_RUN_PROGRESS).setRange(0, m_fileCount);
    Tick();
    return false;
}

bool CDlgRunComp::Start()
{
    m_outcome = std::async(std::launch::async, m_work, std::ref(m_progress));
    return true;
}

bool CDlgRunComp::IsWorking()
{
    return m_outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void CDlgRunComp::Tick()
{
    Item<QProgressBar>(IDC_RUN_PROGRESS).setValue(m_progress.filesDone);
}

void CDlgRunComp::Finish()
{
    m_progress.interrupted = true;
    m_outcome.wait();
    EndDialog(GetEndState() == EEndState::Normal ? IDOK : IDCANCEL);
}
