#include "mirel/app/doc_smart.h"

#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/recent_file_list.h"
#include "mirel/app/view.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/io/files.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/exc_message.h"
#include "mirel/res/app_texts.h"
#include "platform/archive.h"
#include "platform/file_system.h"
#include "platform/safe_file.h"

namespace {

CString FileNameOf(const CString& path)
{
    CString folder;
    CString name;
    CorvuIO::SplitPath(path, folder, name);
    return name;
}

} // namespace

void CDocSmart::SetTitle(const CString& title)
{
    m_title = title;
    UpdateFrameTitle();
}

void CDocSmart::SetPathName(const CString& path)
{
    m_path = CorvuIO::GetFullPath(path);
    SetTitle(FileNameOf(m_path));
}

void CDocSmart::ForgetPathName()
{
    m_path.Empty();
    SetTitle(m_template.GetDocName());
}

void CDocSmart::UpdateData(bool modified)
{
    if (modified)
        SetModifiedFlag();
    UpdateFrameTitle();
    UpdateAllViews();
}

void CDocSmart::UpdateAllViews()
{
    if (TView* view = m_template.GetView())
        view->OnUpdate();
}

void CDocSmart::UpdateFrameTitle()
{
    if (CFrmSmart* frame = m_template.GetFrame())
        frame->OnUpdateFrameTitle();
}

void CDocSmart::ReleaseView() const
{
    if (TView* view = m_template.GetView())
        view->OnDeleteContents();
}

void CDocSmart::WriteFile(const CString& path)
{
    CSafeFile file(path);
    CArchive archive(file, CArchive::store);
    Serialize(archive);
    archive.Flush();
    file.Commit();
}

void CDocSmart::OnNewDocument()
{
    DeleteContents();
    m_path.Empty();
    SetModifiedFlag(false);
    SetTitle(m_template.GetDocName());
    UpdateData(false);
}

bool CDocSmart::OnOpenDocument(const CString& path)
{
    try {
        m_template.LoadFromPath(path);
    } catch (const CException& exception) {
        OnNewDocument();
        m_template.GetRecentFiles()->Remove(path);
        ReportSaveLoadException(exception, false, path);
        return false;
    }
    SetPathName(path);
    m_template.GetRecentFiles()->Add(m_path);
    return true;
}

bool CDocSmart::OnSaveDocument(const CString& path)
{
    if (!CheckFileName(path))
        return false;
    try {
        WriteFile(path);
    } catch (const CException& exception) {
        ReportSaveLoadException(exception, true, path);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    m_template.GetRecentFiles()->Add(m_path);
    UpdateFrameTitle();
    return true;
}

bool CDocSmart::DoFileSave()
{
    if (IsEmpty())
        return true;
    const bool readOnly = CorvuIO::FileExists(m_path) && !FileSystem::CanWrite(m_path);
    return m_path.IsEmpty() || readOnly ? DoFileSaveAs() : OnSaveDocument(CString(m_path));
}

bool CDocSmart::DoFileSaveAs()
{
    if (IsEmpty())
        return true;
    const CString path = m_template.PromptSaveFileName();
    return !path.IsEmpty() && OnSaveDocument(path);
}

bool CDocSmart::SaveModified()
{
    if (!IsModified() || IsEmpty())
        return true;
    const int answer = CorvuGui::AfxMB2(MB_SAVEDISCARDCANCEL, IDS_ASK_TO_SAVE, m_title);
    return answer == IDYES ? DoFileSave() : answer == IDNO;
}

void CDocSmart::ReportSaveLoadException(const CException& exception, bool saving, const CString& path)
{
    unsigned helpId = 0;
    const CString reason = Corvu::GetExceptionMsg(exception, &helpId);
    Corvu::CExcMessage report(helpId, reason);
    if (reason.View().find(path.View()) == std::string_view::npos)
        report.PrefixLine(path);
    report.PrefixLine(saving ? IDS_FAILED_TO_SAVE : IDS_FILE_LOAD_ERROR);
    report.ReportError();
}

bool CDocSmart::CheckFileName(const CString& path)
{
    const CString name = FileNameOf(path);
    if (!name.IsEmpty() && name[0] != '_')
        return true;
    CorvuGui::AfxMB(IDS_BAD_FILENAME);
    return false;
}
