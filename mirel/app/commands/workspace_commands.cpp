// The commands that act on the three files of a workspace together.

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_init.h"
#include "mirel/app/dialogs/dlg_menu.h"
#include "mirel/app/dialogs/dlg_workspace.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_strings.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/plugins/doc_tmp_alg.h"
#include "mirel/app/recent_file_list.h"
#include "mirel/app/view.h"

#include "corvu/foundation/io/files.h"
#include "corvu/foundation/io/paths.h"
#include "mirel/res/app_texts.h"

#include <QTimer>

namespace {

/// The recent files that a command chooses from; those of the Workspace menu are the Machine Park's.
const CRecentFileList& GetRecentList(unsigned id)
{
    const int group = id >= ID_RECENT_WORKSPACE ? 0 : int(id - ID_RECENT_FIRST) / CRecentFileList::kMaxSize;
    return *App().GetDocTemplate(EWindow(group)).GetRecentFiles();
}

int GetRecentIndex(unsigned id)
{
    return int(id - ID_RECENT_FIRST) % CRecentFileList::kMaxSize;
}

/// Repeats a window's Add command until its list is long enough or the user adds nothing.
template <class TList>
void AskForObjects(EWindow window, unsigned addCommand, const TList& list, int wanted)
{
    App().GetDocTemplate(window).ActivateFrame();
    App().GetFrame(window)->showMaximized();
    App().GetMainFrame()->UpdateCommands();
    for (int before = -1; before < list.GetSize() && list.GetSize() < wanted;) {
        before = list.GetSize();
        App().GetCommandTarget(addCommand, App().GetView(window)).SendCommand(addCommand);
    }
}

void AddOnlyWorkcenter(int machineCount)
{
    TID id(EKind::Workcenter, "Uno");
    id.SetRandomColor();
    Workcenters().Add(new TWorkcenter(id, machineCount, 0, kDefaultStatus));
    App().UpdateData(kMachinePark, true);
}

bool HasExtension(const CString& path, const CString& extension)
{
    return CorvuIO::GetFileExtension(path).CompareNoCase(extension) == 0;
}

bool IsAlgorithmPack(const CString& path)
{
    return HasExtension(path, GetDocString(IDR_ALGORITHM_PACK, EDocString::FilterExtension));
}

} // namespace

void CAppMirel::AddWorkspaceCommands()
{
    OnCommand(ID_WORKSPACE_NEW, [this] { OnNewWorkspace(); });
    OnCommand(
        ID_WORKSPACE_SAVE, [this] { OnSaveWorkspace(); }, HasWorkcenters);
    OnCommand(
        ID_WORKSPACE_SAVE_AS, [this] { OnSaveWorkspaceAs(); }, HasWorkcenters);
    OnCommand(ID_WORKSPACE_SETTINGS, [this] { OnWorkspaceSettings(); });
    OnCommand(ID_WORKSPACE_PRINT, [this] { OnPrintAll(); });
    OnCommandRange(
        ID_RECENT_FIRST, ID_RECENT_LAST, [this](unsigned id) { OnRecentFile(id); },
        [](unsigned id) { return GetRecentIndex(id) < GetRecentList(id).GetSize(); });
    OnCommand(ID_APP_EXIT, [this] { m_mainFrame->close(); });
}

bool CAppMirel::CloseDataDocuments()
{
    constexpr EWindow kOrder[] = {kSequence, kJobPool, kMachinePark};
    // Every document is asked about before any is emptied, so that Cancel at a later question leaves the
    // whole workspace as it was, also the documents already answered with Discard.
    for (const EWindow window : kOrder) {
        CDocSmart* document = GetDocTemplate(window).GetDocument();
        if (document && !document->SaveModified())
            return false;
    }
    for (const EWindow window : kOrder) {
        if (CDocSmart* document = GetDocTemplate(window).GetDocument())
            document->SetModifiedFlag(false);
        if (!GetDocTemplate(window).OpenDocumentFile(nullptr, false))
            return false;
    }
    return true;
}

void CAppMirel::OnNewWorkspace()
{
    if (!CloseDataDocuments())
        return;
    CDlgMenu menu;
    if (menu.DoModal() != IDOK)
        return;

    if (menu.m_choice == CDlgMenu::kOpenExisting)
        OpenWorkspace(nullptr, false);
    else if (menu.m_choice == CDlgMenu::kExit)
        // At start-up the event loop that closing is to end has yet to begin.
        QTimer::singleShot(0, m_mainFrame.get(), &QWidget::close);
    else
        EnterNewShop(menu.m_choice);
}

void CAppMirel::EnterNewShop(int environment)
{
    SetFlexibleMode(EnvironmentIsFlexible(environment));
    SetShopType(EnvironmentShopType(environment));
    UpdateData(kMachinePark, false);
    CDlgInit counts;
    if (counts.DoModal() != IDOK)
        return;

    if (GetShopType() == EShopType::Single)
        AddOnlyWorkcenter(counts.m_machineCount);
    else
        AskForObjects(kMachinePark, ID_WORKCENTER_ADD, Workcenters(), counts.m_machineCount);
    if (HasWorkcenters())
        AskForObjects(kJobPool, ID_JOB_ADD, Jobs(), counts.m_jobCount);
    ApplyDefaultLayout();
}

void CAppMirel::OnSaveWorkspace()
{
    if (GetDocument(kMachinePark)->DoFileSave())
        SaveWorkspaceParts(false);
}

void CAppMirel::OnSaveWorkspaceAs()
{
    if (GetDocument(kMachinePark)->DoFileSaveAs())
        SaveWorkspaceParts(true);
}

void CAppMirel::SaveWorkspaceParts(bool saveAs)
{
    const CString base = GetDocTemplate(kMachinePark).GetBasePath();
    for (const EWindow window : {kJobPool, kSequence}) {
        CDocSmart& document = *GetDocument(window);
        CString target = document.GetPathName();
        if (saveAs || target.IsEmpty()) {
            target = base + GetDocTemplate(window).GetFileExtension();
            if (CorvuIO::FileExists(target) &&
                CorvuGui::AfxMB2(MB_YESNO, IDS_OVERWRITE_FILE, target) != IDYES)
                return;
        }
        if (document.IsEmpty())
            document.SetPathName(target);
        else if (!document.OnSaveDocument(target))
            return;
    }
}

void CAppMirel::OnWorkspaceSettings()
{
    CDlgWorkspace().DoModal();
}

void CAppMirel::OnPrintAll()
{
    m_views.printAll();
}

bool CAppMirel::OpenWorkspace(const char* path, bool stopAtType)
{
    const CString given = path ? CString(path) : GetDocTemplate(kMachinePark).PromptOpenFileName();
    const CString extension = CorvuIO::GetFileExtension(given);
    if (extension.IsEmpty())
        return false;
    const CString base = given.Left(given.GetLength() - extension.GetLength());

    bool tried = false;
    for (const EWindow window : kDataWindows) {
        CDocTmpSmart& docTemplate = GetDocTemplate(window);
        const CString file = base + docTemplate.GetFileExtension();
        if (CorvuIO::FileSize(file) < 0)
            break;
        tried = tried || file == given;
        const CDocSmart* document = docTemplate.OpenDocumentFile(file, false);
        if (!document || document->IsEmpty() || (stopAtType && file == given))
            break;
    }
    if (!m_activeSchedule)
        ApplyDefaultLayout();
    return tried;
}

bool CAppMirel::OpenDocumentFile(const CString& path)
{
    if (IsAlgorithmPack(path)) {
        CDocTmpAlg::OpenDocumentFile(path);
        return false;
    }

    // A file of no known type is tried as a machine park.
    CDocTmpSmart* chosen = &GetDocTemplate(kMachinePark);
    for (const EWindow window : kDataWindows) {
        if (HasExtension(path, GetDocTemplate(window).GetFileExtension()))
            chosen = &GetDocTemplate(window);
    }
    const CDocSmart& open = *chosen->GetDocument();
    if (open.IsEmpty() || open.GetPathName() != CorvuIO::GetFullPath(path))
        return chosen->OpenDocumentFile(path) != nullptr;
    chosen->ActivateFrame();
    return true;
}

bool CAppMirel::OpenCommandLineFile(const CString& path)
{
    if (OpenWorkspace(path, true))
        return true;
    // A pack gives no document, so the program ends after it even when all went well.
    const bool pack = IsAlgorithmPack(path);
    m_commandLineFailed = !(pack ? CDocTmpAlg::OpenDocumentFile(path) : OpenDocumentFile(path));
    return !pack && !m_commandLineFailed;
}

void CAppMirel::OnRecentFile(unsigned id)
{
    const CString path = GetRecentList(id).GetAt(GetRecentIndex(id));
    if (id < ID_RECENT_WORKSPACE)
        OpenDocumentFile(path);
    else if (CloseDataDocuments() && !OpenWorkspace(path, false))
        // The file has gone: this says so, and takes it off the list.
        OpenDocumentFile(path);
}
