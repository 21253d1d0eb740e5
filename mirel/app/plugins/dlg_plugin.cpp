#include "mirel/app/plugins/dlg_plugin.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/file_dialogs.h"
#include "mirel/app/installation.h"
#include "mirel/app/pictures.h"
#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/app/plugins/tree_plug.h"
#include "mirel/app/signal_beep.h"
#include "mirel/res/app_texts.h"
#include "mirel/res/dialogs_texts.h"
#include "mirel/res/plugins_texts.h"
#include "platform/text_codec.h"

#include "ui_plugin_properties.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMimeDatabase>

using namespace CorvuGui;

namespace {

// A program has no extension to tell it by.
constexpr char kAnyFileFilter[] = "All Files|*||";
constexpr int kFeatureCount = 2;
constexpr int kProgramTypeCount = 2;

QIcon GetFileIcon(const CString& path)
{
    const QString name = QMimeDatabase().mimeTypeForFile(ToQString(path)).iconName();
    return QIcon::fromTheme(name, LoadPicture("plugin_file"));
}

} // namespace

CDlgPlugin::CDlgPlugin(TPlugin plugin, const QTreeWidgetItem& item, QWidget* parent)
    : CDlgA(Form<Ui::PluginPropertiesForm>(), parent), m_plugin(std::move(plugin)), m_item(item),
      m_files(Item<QListWidget>(IDC_PLUG_FILES))
{
    SetObjectiveLabels();
    SetEnvironmentLabels();
    OnChange(IDC_PLUG_PROGRAM, [this] { UpdateControls(); });
    OnClick(IDC_PLUG_BROWSE, [this] { OnBrowse(); });
    OnClick(IDC_PLUG_ADD_FILE, [this] { OnAddFile(); });
    OnClick(IDC_PLUG_REMOVE_FILE, [this] { OnRemoveFile(); });
    connect(&m_files, &QListWidget::itemSelectionChanged, this, &CDlgPlugin::UpdateControls);

    // An edit would take a dropped file for text.
    for (QWidget* control : findChildren<QWidget*>())
        control->setAcceptDrops(false);
    setAcceptDrops(true);
}

void CDlgPlugin::OnInitDialog()
{
    CDlgA::OnInitDialog();
    UpdateControls();
    GotoDlgItem(IDC_PLUG_NAME);
}

void CDlgPlugin::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, IDC_PLUG_COPY_FILES, m_copyFiles);
    DDX_Text(dx, IDC_PLUG_NAME, m_plugin.m_name);
    DDX_Text(dx, IDC_PLUG_DESCRIPTION, m_plugin.m_description);
    DDX_Text(dx, IDC_PLUG_ARGUMENTS, m_plugin.m_arguments);
    if (dx.IsSaving()) {
        CheckName(dx);
        ReadProgramAndFiles(dx);
    } else {
        ShowProgramAndFiles();
    }

    int type = int(m_plugin.m_programType);
    DDX_Radio(dx, IDC_PLUG_FIRST_TYPE, kProgramTypeCount, type);
    m_plugin.m_programType = EProgramType(type);
    DDX_Check(dx, IDC_PLUG_SIMPLIFIED, m_plugin.m_simplifiedFormat);
    DDX_Mask(dx, IDC_PLUG_FIRST_FEATURE, kFeatureCount, m_plugin.m_dataFeatures);
    DDX_Mask(dx, IDC_PLUG_FIRST_OBJECTIVE, kObjectiveCount, m_plugin.m_objectives, IDS_SELECT_AN_OBJECTIVE);
    DDX_Mask(dx, IDC_PLUG_FIRST_ENVIRONMENT, kEnvironmentCount, m_plugin.m_environments,
             IDS_SELECT_A_WORKSPACE);
}

void CDlgPlugin::CheckName(CDataExchange& dx) const
{
    dx.PrepareCtrl(m_plugin.m_name.IsEmpty() ? IDC_PLUG_NAME : IDC_PLUG_DESCRIPTION);
    if (m_plugin.m_name.IsEmpty() || m_plugin.m_description.IsEmpty())
        Corvu::ThrowMessage(IDS_ENTER_NAME_AND_DESCRIPTION);
    dx.PrepareCtrl(IDC_PLUG_NAME);
    if (CTreePlug::HasSiblingNamed(m_item, m_plugin.m_name))
        Corvu::ThrowMessage(IDS_IDENTICAL_ITEMS);
}

void CDlgPlugin::ReadProgramAndFiles(CDataExchange& dx)
{
    // A semicolon would not survive in the stored record.
    const CString path = CorvuIO::GetFullPath(GetDlgItemText(IDC_PLUG_PROGRAM));
    CorvuIO::SplitPath(path, m_plugin.m_folder, m_plugin.m_programFile);
    dx.PrepareCtrl(IDC_PLUG_PROGRAM);
    if (m_plugin.m_programFile.IsEmpty() || path.Find(';') >= 0)
        Corvu::ThrowMessage(IDS_INVALID_EXECUTABLE);
    m_plugin.MakeFolderRelative();

    m_plugin.m_additionalFiles.Empty();
    for (int row = 0; row < m_files.count(); ++row)
        m_plugin.m_additionalFiles += ToCString(m_files.item(row)->text()) + ';';
}

void CDlgPlugin::ShowProgramAndFiles()
{
    SetDlgItemText(IDC_PLUG_PROGRAM, m_plugin.GetProgramPath());
    const TFileNames names = GetPluginFiles(m_plugin);
    for (std::size_t index = 1; index < names.size(); ++index)
        AddFile(names[index], false);
}

CString CDlgPlugin::GetProgramFolder() const
{
    CString folder, name;
    CorvuIO::SplitPath(GetDlgItemText(IDC_PLUG_PROGRAM), folder, name);
    return CorvuIO::GetFullPath(folder);
}

void CDlgPlugin::UpdateControls()
{
    const CString folder = GetProgramFolder();
    EnableDlgItems({IDC_PLUG_ADD_FILE, IDOK}, !folder.IsEmpty());
    EnableDlgItem(IDC_PLUG_REMOVE_FILE, !m_files.selectedItems().isEmpty());
    EnableDlgItem(IDC_PLUG_COPY_FILES, !folder.View().starts_with(PluginFolders().root.View()));
}

void CDlgPlugin::SetProgram(const CString& path)
{
    if (!IsExecutableFile(path)) {
        AfxMB(IDS_INVALID_EXECUTABLE);
        return;
    }
    CString folder, name;
    CorvuIO::SplitPath(path, folder, name);
    if (folder != GetProgramFolder() && m_files.count() > 0) {
        if (AfxMB2(MB_YESNO | MB_ICONQUESTION, IDS_CLEAR_FILE_LIST) != IDYES)
            return;
        m_files.clear();
    }
    SetDlgItemText(IDC_PLUG_PROGRAM, path);
    CheckDlgButton(IDC_PLUG_COPY_FILES, false);
    UpdateControls();
}

void CDlgPlugin::AddFiles(const TFileNames& paths)
{
    m_files.clearSelection();
    for (const CString& path : paths) {
        CString folder, name;
        CorvuIO::SplitPath(path, folder, name);
        if (folder != GetProgramFolder()) {
            AfxMB(IDS_FILES_IN_OTHER_FOLDER);
            return;
        }
        if (!AddFile(name, true))
            return;
    }
}

bool CDlgPlugin::AddFile(const CString& name, bool select)
{
    const CString path = GetProgramFolder() + name;
    QListWidgetItem* item = m_files.findItems(ToQString(name), Qt::MatchExactly).value(0);
    if (!item) {
        if (!IsPlainName(name) || !IsRegularFile(path)) {
            AfxMB(Corvu::AfxString(IDS_BAD_FILENAME) + '\n' + path, IDS_BAD_FILENAME);
            return false;
        }
        item = new QListWidgetItem(GetFileIcon(path), ToQString(name), &m_files);
    }
    item->setSelected(select);
    return true;
}

void CDlgPlugin::OnBrowse()
{
    const CString path =
        PromptFileName({.filter = kAnyFileFilter, .initialPath = GetDlgItemText(IDC_PLUG_PROGRAM)});
    if (!path.IsEmpty())
        SetProgram(path);
}

void CDlgPlugin::OnAddFile()
{
    const TFileNames paths = PromptFileNames({.filter = kAnyFileFilter, .initialPath = GetProgramFolder()});
    if (!paths.empty())
        AddFiles(paths);
}

void CDlgPlugin::OnRemoveFile()
{
    qDeleteAll(m_files.selectedItems());
    m_files.setFocus();
    UpdateControls();
}

void CDlgPlugin::dragEnterEvent(QDragEnterEvent* event)
{
    // Any other action would let a file manager delete the files.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(event->mimeData()->hasUrls());
}

void CDlgPlugin::dropEvent(QDropEvent* event)
{
    TFileNames paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.push_back(ToCString(url.toLocalFile()));
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();

    // The program that drags waits for this event to end, so no message box may appear within it.
    const auto take = [this, paths, point = event->position().toPoint()] {
        Corvu::Guarded([&] { OnDropFiles(paths, point); });
    };
    QMetaObject::invokeMethod(this, take, Qt::QueuedConnection);
}

void CDlgPlugin::OnDropFiles(const TFileNames& paths, QPoint point)
{
    const auto isOn = [&](int id) { return Item(id).rect().contains(Item(id).mapFrom(this, point)); };
    if (paths.empty())
        SignalBeep(false);
    else if (isOn(IDC_PLUG_PROGRAM) && paths.size() == 1)
        SetProgram(paths.front());
    else if (isOn(IDC_PLUG_PROGRAM))
        AfxMB(IDS_ONLY_ONE_EXECUTABLE);
    else if (GetProgramFolder().IsEmpty())
        AfxMB(IDS_INVALID_EXECUTABLE);
    else if (isOn(IDC_PLUG_FILES_GROUP))
        AddFiles(paths);
    else
        SignalBeep(false);
}

void CDlgPlugin::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_copyFiles && IsDlgItemEnabled(IDC_PLUG_COPY_FILES) && !CopyToVendorFolder())
        AfxMB(IDS_CANNOT_COPY_FILES);
    else
        EndDialog(IDOK);
}

bool CDlgPlugin::CopyToVendorFolder()
{
    const TWaitCursor wait;
    TPlugin moved = m_plugin;
    moved.m_folder = GetVendorFolder(App().GetVendorFolderName());
    moved.MakeFolderRelative();
    try {
        CreateFolder(moved.GetFolder());
        CopyFiles(GetPluginFiles(m_plugin), m_plugin.GetFolder(), moved.GetFolder());
    } catch (const CException&) {
        return false;
    }
    m_plugin = moved;
    return true;
}
