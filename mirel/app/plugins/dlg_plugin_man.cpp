#include "mirel/app/plugins/dlg_plugin_man.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/dialogs/data_exchange.h"
#include "mirel/app/file_dialogs.h"
#include "mirel/app/plugins/dlg_plugin.h"
#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/app/plugins/tree_drag.h"
#include "mirel/model/model.h"
#include "platform/text_codec.h"

#include "ui_plugin_manager.h"

#include <QKeyEvent>

using namespace CorvuGui;

namespace {

constexpr char kPackFilter[] = "ORVIK Algorithm Packs|*.alg|All Files|*||";

CString DescribePlugin(const TPlugin& plugin)
{
    CString environments;
    for (int environment = 0; environment < kEnvironmentCount; ++environment) {
        if (plugin.SupportsEnvironment(environment))
            environments += (environments.IsEmpty() ? "" : ", ") + GetEnvironmentName(environment);
    }

    CString text = plugin.m_description;
    if (plugin.m_programType != EProgramType::NotChosen)
        text += "\n\nSupports: " + environments + '.';
    if (plugin.m_dataFeatures != 0)
        text += "\n\nAlso: " + FormatDataFeatures(plugin.m_dataFeatures) + '.';
    return text;
}

} // namespace

CDlgPluginMan::CDlgPluginMan() : CDlgA(Form<Ui::PluginManagerForm>()), m_tree(Item<CTreePlug>(IDC_PLUG_TREE))
{
    OnClick(IDC_PLUG_NEW_FOLDER, [this] { OnNewFolder(); });
    OnClick(IDC_PLUG_NEW, [this] { OnNewPlugin(); });
    OnClick(IDC_PLUG_COPY, [this] { OnCopy(); });
    OnClick(IDC_PLUG_REMOVE, [this] { OnRemove(); });
    OnClick(IDC_PLUG_IMPORT, [this] { OnImport(); });
    OnClick(IDC_PLUG_EXPORT, [this] { OnExport(); });
    OnClick(IDC_PLUG_ADVANCED, [this] { OnAdvanced(); });
    OnClick(IDC_PLUG_ROLL_BACK, [this] { SelectCurrent(); });

    const auto allowRollBack = [this] { EnableDlgItem(IDC_PLUG_ROLL_BACK, true); };
    OnChange(IDC_PLUG_TIME_LIMIT, allowRollBack);
    for (const int id : {IDC_PLUG_RUN_IN_WINDOW, IDC_PLUG_PROMPT, IDC_PLUG_ENFORCE})
        OnClick(id, allowRollBack);

    connect(&m_tree, &QTreeWidget::currentItemChanged, this,
            [this] { Corvu::Guarded([this] { OnSelectionChanged(); }); });
    new CTreeDrag(
        m_tree, [this] { return Commit(); }, std::bind_front(&CDlgPluginMan::OnDrop, this));
}

void CDlgPluginMan::OnInitDialog()
{
    CDlgA::OnInitDialog();
    QPalette readOnly;
    readOnly.setBrush(QPalette::Base, readOnly.window());
    Item(IDC_PLUG_DESCRIPTION).setPalette(readOnly);
    m_tree.Fill(true);
    m_tree.setFocus();
}

void CDlgPluginMan::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, IDC_PLUG_RUN_IN_WINDOW, m_plugin.m_runInWindow);
    DDX_Text(dx, IDC_PLUG_TIME_LIMIT, m_plugin.m_timeLimit);
    DDV_MinMaxInt(dx, m_plugin.m_timeLimit, 1, kMaxTimeLimit);
    DDX_Check(dx, IDC_PLUG_PROMPT, m_plugin.m_prompt);
    DDX_Check(dx, IDC_PLUG_ENFORCE, m_plugin.m_enforce);
    if (!dx.IsSaving())
        ShowDescriptor();
}

void CDlgPluginMan::ShowDescriptor()
{
    SetDlgItemText(IDC_PLUG_DESCRIPTION, DescribePlugin(m_plugin));
    EnableDlgItem(IDC_PLUG_RUN_IN_WINDOW, m_plugin.m_programType == EProgramType::Console);
    if (!m_current)
        SetDlgItemText(IDC_PLUG_TIME_LIMIT, "");

    const bool all = m_plugin.m_objectives == kAllPluginObjectives;
    ShowDlgItem(IDC_PLUG_ALL_OBJECTIVES, all);
    Item<CObjectiveStrip>(IDC_PLUG_SYMBOLS).SetObjectives(all ? 0 : m_plugin.m_objectives);
}

QTreeWidgetItem& CDlgPluginMan::GetSelectedItem() const
{
    return m_tree.currentItem() ? *m_tree.currentItem() : *m_tree.GetRoot();
}

void CDlgPluginMan::OnSelectionChanged()
{
    if (&GetSelectedItem() == m_current)
        return;
    if (Commit()) {
        SelectCurrent();
        return;
    }
    // The tree is still busy with the click or the key, and would overrule a selection made now.
    QMetaObject::invokeMethod(
        this, [this] { m_tree.setCurrentItem(m_current); }, Qt::QueuedConnection);
}

void CDlgPluginMan::SelectCurrent()
{
    QTreeWidgetItem& item = GetSelectedItem();
    m_plugin.Clear();
    m_current = CTreePlug::LoadFromTreeItem(item, m_plugin) ? &item : nullptr;
    UpdateData(false);

    EnableDlgItems({IDC_PLUG_COPY, IDC_PLUG_REMOVE}, &item != m_tree.GetRoot());
    EnableDlgItems({IDC_PLUG_ADVANCED, IDC_PLUG_TIME_LIMIT, IDC_PLUG_PROMPT, IDC_PLUG_ENFORCE,
                    IDC_PLUG_INFO_LABEL, IDC_PLUG_OBJECTIVES_LABEL, IDC_PLUG_LIMIT_GROUP,
                    IDC_PLUG_LIMIT_LABEL, IDC_PLUG_SECONDS_LABEL},
                   m_current != nullptr);
    EnableDlgItem(IDC_PLUG_ROLL_BACK, false);
}

/// For an item that has just come into the tree.
void CDlgPluginMan::Select(QTreeWidgetItem& item)
{
    CTreePlug::MakeNameUnique(item);
    m_tree.setCurrentItem(&item);
    m_tree.scrollToItem(&item);
    m_tree.setFocus();
}

bool CDlgPluginMan::Commit()
{
    if (!m_current)
        return true;
    if (!UpdateData(true))
        return false;
    CTreePlug::AttachRecord(*m_current, m_plugin);
    EnableDlgItem(IDC_PLUG_ROLL_BACK, false);
    return true;
}

void CDlgPluginMan::OnNewFolder()
{
    if (!Commit())
        return;
    QTreeWidgetItem& item =
        CTreePlug::InsertItem("New Submenu", CTreePlug::InsertionPlace(GetSelectedItem()));
    Select(item);
    m_tree.editItem(&item);
}

void CDlgPluginMan::OnNewPlugin()
{
    if (!Commit())
        return;
    QTreeWidgetItem& item =
        CTreePlug::InsertItem("New Algorithm", CTreePlug::InsertionPlace(GetSelectedItem()));
    TPlugin plugin;
    plugin.SetDefaults();
    CTreePlug::AttachRecord(item, plugin);
    Select(item);
    OnAdvanced();
    // Rolling back must not lead to the descriptor without a program.
    Commit();
}

void CDlgPluginMan::OnAdvanced()
{
    if (!m_current || !UpdateData(true))
        return;

    m_plugin.m_name = ToCString(m_current->text(0));
    CDlgPlugin dialog(m_plugin, *m_current, this);
    if (dialog.DoModal() == IDOK) {
        m_plugin = dialog.GetPlugin();
        m_current->setText(0, ToQString(m_plugin.m_name));
        UpdateData(false);
        EnableDlgItem(IDC_PLUG_ROLL_BACK, true);
    } else if (m_plugin.m_programFile.IsEmpty()) {
        OnRemove();
    }
}

void CDlgPluginMan::OnCopy()
{
    QTreeWidgetItem& source = GetSelectedItem();
    if (!Commit() || &source == m_tree.GetRoot())
        return;
    QTreeWidgetItem& copy = CTreePlug::CopyItem(source, CTreePlug::PlaceAfter(source));
    Select(copy);
    m_tree.editItem(&copy);
}

void CDlgPluginMan::OnRemove()
{
    QTreeWidgetItem* item = &GetSelectedItem();
    if (item == m_tree.GetRoot())
        return;
    m_current = nullptr;
    delete item;
    m_tree.setCurrentItem(&GetSelectedItem());
    m_tree.setFocus();
    SelectCurrent();
}

void CDlgPluginMan::OnImport()
{
    if (!Commit())
        return;
    const CString path = PromptFileName({.filter = kPackFilter, .title = "Import"});
    if (path.IsEmpty())
        return;

    // The pack may replace the current plug-in, or delete it for a submenu of its name.
    m_current = nullptr;
    const QSignalBlocker quiet(m_tree);
    m_tree.ImportPack(path);
    SelectCurrent();
}

void CDlgPluginMan::OnExport()
{
    if (!Commit())
        return;
    const QString proposal = GetSelectedItem().text(0).replace('/', '-') + ".alg";
    const CString path = PromptFileName(
        {.saving = true, .filter = kPackFilter, .initialPath = ToCString(proposal), .title = "Export"});
    if (!path.IsEmpty())
        CTreePlug::ExportPack(path, GetSelectedItem());
}

void CDlgPluginMan::OnDrop(QTreeWidgetItem& dragged, QTreeWidgetItem& target, bool copy)
{
    QTreeWidgetItem& item = CTreePlug::CopyItem(dragged, CTreePlug::InsertionPlace(target));
    m_tree.setCurrentItem(&item);
    if (!copy)
        delete &dragged;
    Select(item);
}

void CDlgPluginMan::OnOK()
{
    if (Commit() && m_tree.SaveToRegistry())
        EndDialog(IDOK);
}

void CDlgPluginMan::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && IsDlgItemEnabled(IDC_PLUG_ROLL_BACK))
        Corvu::Guarded([this] { SelectCurrent(); });
    else
        CDlgA::keyPressEvent(event);
}
