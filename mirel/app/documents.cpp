#include "mirel/app/documents.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"
#include "mirel/model/workspace_files.h"

#include "platform/archive.h"

namespace {

constexpr EWindow kScheduleFollowers[] = {kGanttChart, kObjectiveChart, kLogBook};

CString GetActiveScheduleName()
{
    return ActiveSchedule() ? ActiveSchedule()->m_name : CString();
}

} // namespace

std::unique_ptr<CDocSmart> CreateDocument(CDocTmpSmart& docTemplate)
{
    switch (docTemplate.GetIndex()) {
    case kMachinePark:
        return std::make_unique<CDocMch>(docTemplate);
    case kJobPool:
        return std::make_unique<CDocJob>(docTemplate);
    case kSequence:
        return std::make_unique<CDocSeq>(docTemplate);
    case kGanttChart:
        return std::make_unique<CDocGantt>(docTemplate);
    case kObjectiveChart:
        return std::make_unique<CDocObj>(docTemplate);
    case kLogBook:
        break;
    }
    return std::make_unique<CDocLog>(docTemplate);
}

CString CDocMch::GetSubtitle() const
{
    return GetMachineKindName(IsFlexibleMode());
}

bool CDocMch::IsEmpty() const
{
    return !HasWorkcenters();
}

void CDocMch::UpdateData(bool modified)
{
    CDocSmart::UpdateData(modified);
    FitJobsToShop();
    App().UpdateData(kJobPool, false);
    App().EvaluateSchedules();
    // The column of machine names may have to change its width.
    if (CFrmSmart* gantt = App().GetFrame(kGanttChart))
        gantt->RecalcLayout();
    App().UpdateData(kSequence, false);
}

void CDocMch::Serialize(CArchive& archive)
{
    SerializeMachineFile(archive);
}

void CDocMch::DeleteContents()
{
    App().ClearSequences(false);
    ReleaseView();
    Workcenters().DestroyAll();
    App().UpdateData(kJobPool, false);
}

CString CDocJob::GetSubtitle() const
{
    return GetJobKindName(GetShopType());
}

bool CDocJob::IsEmpty() const
{
    return Jobs().GetSize() == 0;
}

void CDocJob::UpdateData(bool modified)
{
    App().EmptySortedJobs();
    CDocSmart::UpdateData(modified);
    App().EnableScheduleMenu();
}

void CDocJob::Serialize(CArchive& archive)
{
    SerializeJobFile(archive);
}

void CDocJob::DeleteContents()
{
    App().ClearSequences(false);
    ReleaseView();
    App().EmptySortedJobs();
    Jobs().DestroyAll();
    UpdateAllViews();
}

bool CDocSchedules::IsEmpty() const
{
    return !ActiveSchedule();
}

void CDocSeq::SetTitle(const CString& title)
{
    if (title == GetTitle())
        return;
    CDocSmart::SetTitle(title);
    for (const EWindow window : kScheduleFollowers) {
        App().GetDocument(window)->SetTitle(title);
        App().GetDocument(window)->UpdateAllViews();
    }
}

CString CDocSeq::GetSubtitle() const
{
    return GetActiveScheduleName();
}

void CDocSeq::UpdateData(bool modified)
{
    App().EmptySortedSchedules();
    CDocSmart::UpdateData(modified);
    App().UpdateData(kJobPool, false);
    for (const EWindow window : kScheduleFollowers)
        App().UpdateData(window, false);
    App().UpdateModelessWindows(nullptr);
}

void CDocSeq::UpdateFrameTitle()
{
    CDocSmart::UpdateFrameTitle();
    App().GetDocument(kLogBook)->UpdateFrameTitle();
}

void CDocSeq::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        SerializeSequenceFile(archive);
    else
        m_dropped = ReadSequenceFile(archive);
}

void CDocSeq::DeleteContents()
{
    App().CloseModelessWindows();
    ReleaseView();
    for (const EWindow window : kScheduleFollowers)
        App().GetDocument(window)->ReleaseView();
    App().ActivateSchedule(nullptr, false);
    App().EmptySortedSchedules();
    Schedules().DestroyAll();
    ResetOperationTiming(ETimingReset::All);
}

bool CDocSeq::OnOpenDocument(const CString& path)
{
    m_dropped = 0;
    if (!CDocSmart::OnOpenDocument(path))
        return false;
    if (m_dropped > 0)
        ForgetPathName();
    if (Schedules().GetSize() > 0)
        App().ActivateSchedule(Schedules()[0], false);
    return true;
}

CString CDocGantt::GetSubtitle() const
{
    return GetActiveScheduleName();
}

bool CDocLog::IsModifiedForTitle() const
{
    const CDocSmart* sequence = App().GetDocument(kSequence);
    return sequence && sequence->IsModifiedForTitle();
}
