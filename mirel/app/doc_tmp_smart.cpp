#include "mirel/app/doc_tmp_smart.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/model_check.h"
#include "mirel/app/doc_strings.h"
#include "mirel/app/documents.h"
#include "mirel/app/file_dialogs.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/recent_file_list.h"
#include "mirel/app/view.h"
#include "mirel/model/workspace_files.h"

#include "corvu/foundation/io/paths.h"
#include "corvu/gui/printing/dlg_print.h"
#include "platform/archive.h"
#include "platform/exception.h"
#include "platform/file.h"

CDocTmpSmart::CDocTmpSmart(EWindow window, const TViewFactory& factory)
    : m_window(window), m_factory(factory),
      m_margin(window == kGanttChart ? factory.createGanttMargin(GetTitle())
                                     : std::make_unique<CorvuGui::TMargin>(GetTitle()))
{
    m_margin->LoadReg();
    if (GetMruIndex() == window)
        m_recentFiles = std::make_unique<CRecentFileList>("Recent " + GetDocName());
}

CDocTmpSmart::~CDocTmpSmart() = default;

CString CDocTmpSmart::GetTitle() const
{
    return GetDocString(m_window, EDocString::WindowTitle);
}

CString CDocTmpSmart::GetDocName() const
{
    return GetDocString(m_window, EDocString::DocName);
}

CString CDocTmpSmart::GetFileExtension() const
{
    return GetDocString(m_window, EDocString::FilterExtension);
}

CString CDocTmpSmart::GetFileFilter() const
{
    return GetDocString(m_window, EDocString::FilterName) + "|*" + GetFileExtension() + "||";
}

CString CDocTmpSmart::GetBasePath() const
{
    CString path = m_document->GetPathName().IsEmpty() ? m_document->GetTitle() : m_document->GetPathName();
    const CString extension = GetFileExtension();
    if (path.Right(extension.GetLength()).CompareNoCase(extension) == 0)
        path.Truncate(path.GetLength() - extension.GetLength());
    return path;
}

TView* CDocTmpSmart::GetView() const
{
    return m_frame ? m_frame->GetView() : nullptr;
}

std::unique_ptr<CorvuGui::CDlgPrint> CDocTmpSmart::CreatePrintDialog(bool setupOnly) const
{
    auto dialog = m_window == kGanttChart ? m_factory.createGanttPrintDialog(setupOnly)
                                          : std::make_unique<CorvuGui::CDlgPrint>(setupOnly);
    dialog->m_strTitle = GetTitle();
    dialog->m_pViewEx = dynamic_cast<CorvuGui::TViewEx*>(GetView());
    dialog->m_pMargin = m_margin.get();
    return dialog;
}

std::optional<EWindow> CDocTmpSmart::GetMruIndex() const
{
    if (m_window == kGanttChart || m_window == kObjectiveChart)
        return std::nullopt;
    return m_window == kLogBook ? kSequence : m_window;
}

void CDocTmpSmart::CreateNewFrame()
{
    m_frame = new CFrmSmart(*this);
    App().GetMainFrame()->AddFrame(*m_frame);
    m_frame->SetView(*m_factory.createView(*m_frame));
}

bool CDocTmpSmart::MayDiscardContents()
{
    const bool voidsSchedules = m_window == kMachinePark || m_window == kJobPool;
    return (!voidsSchedules || App().ClearSequences(true)) && m_document->SaveModified();
}

CDocSmart* CDocTmpSmart::OpenDocumentFile(const char* path, bool makeVisible)
{
    // The text may be the document's own path, which emptying forgets.
    const CString fullPath = path ? CorvuIO::GetFullPath(path) : CString();

    if (!m_document) {
        m_document = CreateDocument(*this);
        CreateNewFrame();
    } else if (!MayDiscardContents()) {
        return nullptr;
    }

    m_document->OnNewDocument();
    if (path && m_recentFiles && CDocSmart::CheckFileName(fullPath) && m_document->OnOpenDocument(fullPath)) {
        // A file of another kind, or with another shop's schedules, must not be what the next Save replaces.
        if (m_document->IsEmpty())
            m_document->OnNewDocument();
        else
            m_document->UpdateData(false);
    }
    if (makeVisible)
        ActivateFrame();
    return m_document.get();
}

CString CDocTmpSmart::PromptOpenFileName(const CString& title) const
{
    return PromptFileName(
        {.filter = GetFileFilter(), .initialPath = GetBasePath() + GetFileExtension(), .title = title});
}

CString CDocTmpSmart::PromptSaveFileName() const
{
    return PromptFileName({.saving = true,
                           .filter = GetFileFilter(),
                           .initialPath = GetBasePath() + GetFileExtension(),
                           .extension = GetFileExtension()});
}

bool CDocTmpSmart::OnFileOpen()
{
    const CString path = PromptOpenFileName();
    return !path.IsEmpty() && OpenDocumentFile(path);
}

// A file of another environment converts the objects that are there already.
bool CDocTmpSmart::MayAppend(const CString& path) const
{
    bool flexible = IsFlexibleMode();
    EShopType shopType = GetShopType();
    try {
        CFile file(path, CFile::modeRead);
        CArchive archive(file, CArchive::load);
        if (m_window == kMachinePark && HasWorkcenters() && DeclaresOrdinaryPark(archive))
            flexible = false;
        else if (m_window == kJobPool && !Jobs().IsEmpty())
            shopType = FindLowestShopType(archive);
    } catch (const CException& exception) {
        CDocSmart::ReportSaveLoadException(exception, false, path);
        return false;
    }
    return m_window == kSequence || (ConfirmEnvironment(flexible, shopType) && App().ClearSequences(true));
}

void CDocTmpSmart::OnFileAppend()
{
    const CString path = PromptOpenFileName("Append");
    if (path.IsEmpty() || !MayAppend(path))
        return;

    const auto showAppended = [this] {
        if (m_window == kSequence && !ActiveSchedule() && Schedules().GetSize() > 0)
            App().ActivateSchedule(Schedules()[0], true);
        else
            UpdateData(true);
    };
    if (m_window != kSequence)
        m_document->ReleaseView();
    try {
        LoadFromPath(path);
    } catch (const CException& exception) {
        showAppended();
        CDocSmart::ReportSaveLoadException(exception, false, path);
        return;
    }
    showAppended();
}

bool CDocTmpSmart::SaveToPath(const char* path)
{
    try {
        m_document->WriteFile(path);
        return true;
    } catch (const CException&) {
        return false;
    }
}

void CDocTmpSmart::LoadFromPath(const char* path)
{
    CFile file(path, CFile::modeRead);
    CArchive archive(file, CArchive::load);
    m_document->Serialize(archive);
}

void CDocTmpSmart::ActivateFrame()
{
    App().GetMainFrame()->ActivateFrame(*m_frame);
}

void CDocTmpSmart::UpdateData(bool modified)
{
    if (m_document)
        m_document->UpdateData(modified);
}

void CDocTmpSmart::UpdateAllViews()
{
    if (m_document)
        m_document->UpdateAllViews();
}
