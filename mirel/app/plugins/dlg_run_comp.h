#pragma once

#include "mirel/app/plugins/dlg_running.h"
#include "mirel/app/plugins/pack_archive.h"

#include <future>

/// Shows the progress while a pack's files are compressed or uncompressed, and closes by itself.
class CDlgRunComp : public CDlgRunning
{
public:
    using TWork = std::function<void(TArchiveProgress&)>;

    /// Runs the work on a thread of its own. False when the user interrupts it and, after a message, when
    /// there are no files. What the work throws passes on.
    static bool Run(int fileCount, TWork work);

protected:
    bool InitRun() override;
    bool Start() override;
    bool IsWorking() override;
    void Tick() override;
    void Finish() override;

private:
    CDlgRunComp(int fileCount, TWork work);

    int m_fileCount;
    TWork m_work;
    TArchiveProgress m_progress;
    std::future<void> m_outcome;
};
