#include "mirel/app/plugins/tree_plug.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "mirel/app/pictures.h"
#include "mirel/model/name_rules.h"
#include "mirel/res/app_texts.h"
#include "mirel/res/plugins_texts.h"
#include "platform/text_codec.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

/// A plug-in item's descriptor from the description on. A submenu has none.
constexpr int kRecordRole = Qt::UserRole;
constexpr char kMenuSeparator = '\\';

CString NameOf(const QTreeWidgetItem& item)
{
    return ToCString(item.text(0));
}

CTreePlug::TPlace LastPlaceIn(QTreeWidgetItem& parent)
{
    return {&parent, parent.childCount()};
}

QTreeWidgetItem& OpenSubmenu(QTreeWidgetItem& parent, const CString& name)
{
    QTreeWidgetItem* found = CTreePlug::FindChild(parent, name);
    if (found && !CTreePlug::IsPluginItem(*found))
        return *found;
    delete found;
    return CTreePlug::InsertItem(name, LastPlaceIn(parent));
}

/// Hands an edited name to a function, instead of storing it.
class CRenameDelegate : public QStyledItemDelegate
{
public:
    using TRename = std::function<void(const QModelIndex&, const QString&)>;

    CRenameDelegate(TRename rename, QObject* parent)
        : QStyledItemDelegate(parent), m_rename(std::move(rename))
    {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        m_rename(index, static_cast<QLineEdit*>(editor)->text());
    }

private:
    TRename m_rename;
};

} // namespace

CTreePlug::CTreePlug(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setEditTriggers(EditKeyPressed | SelectedClicked);
    setItemDelegate(new CRenameDelegate(std::bind_front(&CTreePlug::Rename, this), this));
}

void CTreePlug::Fill(bool load)
{
    auto* root = new QTreeWidgetItem(this, {"User-Defined Heuristics"});
    MarkBold(*root, true);
    for (int index = 0; load; ++index) {
        try {
            TPlugin plugin;
            if (!plugin.LoadFromRegistry(index))
                break;
            InsertIntoTree(plugin);
        } catch (const Corvu::CExcMessage&) {
            CorvuGui::AfxMB(IDS_PLUGIN_ENTRY_DAMAGED, Corvu::IntToStr(index + 1));
        }
    }
    root->setExpanded(true);
    setCurrentItem(root);
}

bool CTreePlug::SaveToRegistry() const
{
    const bool saved = TPlugin::ReplaceRegistryList(GetPlugins(*GetRoot()));
    if (!saved)
        CorvuGui::AfxMB(IDS_SETTINGS_NOT_WRITTEN);
    return saved;
}

std::vector<TPlugin> CTreePlug::GetPlugins(const QTreeWidgetItem& item)
{
    std::vector<TPlugin> plugins;
    if (TPlugin plugin; LoadFromTreeItem(item, plugin))
        plugins.push_back(plugin);
    for (int index = 0; index < item.childCount(); ++index)
        std::ranges::move(GetPlugins(*item.child(index)), std::back_inserter(plugins));
    return plugins;
}

void CTreePlug::InsertIntoTree(const TPlugin& plugin)
{
    QTreeWidgetItem* parent = GetRoot();
    for (const QString& submenu : ToQString(plugin.m_menuPath).split(kMenuSeparator, Qt::SkipEmptyParts))
        parent = &OpenSubmenu(*parent, ToCString(submenu));

    // A submenu of the plug-in's name stays, with all it holds.
    CString name = plugin.m_name;
    QTreeWidgetItem* item = nullptr;
    while ((item = FindChild(*parent, name)) && !IsPluginItem(*item))
        NextUniqueName(name);
    AttachRecord(item ? *item : InsertItem(name, LastPlaceIn(*parent)), plugin);
}

bool CTreePlug::LoadFromTreeItem(const QTreeWidgetItem& item, TPlugin& plugin)
{
    if (!IsPluginItem(item))
        return false;

    CString menuPath;
    for (const QTreeWidgetItem* submenu = item.parent(); submenu->parent(); submenu = submenu->parent())
        menuPath = NameOf(*submenu) + kMenuSeparator + menuPath;
    CString name = NameOf(item);
    menuPath.Replace(';', ',');
    name.Replace(';', ',');
    plugin.ParseRecord(menuPath + ';' + name + ';' + item.data(0, kRecordRole).toByteArray().constData());
    return true;
}

void CTreePlug::AttachRecord(QTreeWidgetItem& item, const TPlugin& plugin)
{
    item.setData(0, kRecordRole, QByteArray(plugin.FormatFields().GetString()));
    MarkBold(item, false);
}

bool CTreePlug::IsPluginItem(const QTreeWidgetItem& item)
{
    return item.data(0, kRecordRole).isValid();
}

/// Submenus are bold, and have a picture of their own.
void CTreePlug::MarkBold(QTreeWidgetItem& item, bool bold)
{
    QFont font;
    font.setBold(bold);
    item.setFont(0, font);
    item.setIcon(0, LoadPicture(bold ? "plugin_folder" : "plugin"));
}

QTreeWidgetItem* CTreePlug::FindChild(const QTreeWidgetItem& parent, const CString& name,
                                      const QTreeWidgetItem* skipped)
{
    // Names are compared as they will be stored.
    const auto stored = [](CString text) {
        text.Replace(';', ',');
        return text;
    };
    for (int index = 0; index < parent.childCount(); ++index) {
        QTreeWidgetItem* child = parent.child(index);
        if (child != skipped && EqualNoCase(stored(NameOf(*child)), stored(name)))
            return child;
    }
    return nullptr;
}

bool CTreePlug::HasSiblingNamed(const QTreeWidgetItem& item, const CString& name)
{
    return item.parent() && FindChild(*item.parent(), name, &item);
}

void CTreePlug::MakeNameUnique(QTreeWidgetItem& item)
{
    CString name = NameOf(item);
    while (HasSiblingNamed(item, name))
        NextUniqueName(name);
    item.setText(0, ToQString(name));
}

CTreePlug::TPlace CTreePlug::PlaceAfter(QTreeWidgetItem& item)
{
    QTreeWidgetItem* parent = item.parent();
    return {parent, parent->indexOfChild(&item) + 1};
}

CTreePlug::TPlace CTreePlug::InsertionPlace(QTreeWidgetItem& item)
{
    return IsPluginItem(item) ? PlaceAfter(item) : TPlace{&item, 0};
}

QTreeWidgetItem& CTreePlug::InsertItem(const CString& name, TPlace place)
{
    auto* item = new QTreeWidgetItem({ToQString(name)});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    MarkBold(*item, true);
    place.parent->insertChild(place.index, item);
    return *item;
}

QTreeWidgetItem& CTreePlug::CopyItem(const QTreeWidgetItem& source, TPlace place)
{
    QTreeWidgetItem* copy = source.clone();
    place.parent->insertChild(place.index, copy);
    copy->setExpanded(source.isExpanded());
    return *copy;
}

void CTreePlug::Rename(const QModelIndex& index, QString name)
{
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item || name.trimmed().isEmpty())
        return;
    // The name is checked as it will be stored, where these two characters are separators.
    name.replace(';', ',');
    if (!IsPluginItem(*item))
        name.replace('\\', '/');
    if (!HasSiblingNamed(*item, ToCString(name))) {
        item->setText(0, name);
        return;
    }
    // The box waits until the editor is gone: losing the focus would make that hand in the name again.
    QMetaObject::invokeMethod(
        this, [] { Corvu::Guarded([] { CorvuGui::AfxMB(IDS_IDENTICAL_ITEMS); }); }, Qt::QueuedConnection);
}

/// The current item is always the selected one; Ctrl, which copies in a drag, does not deselect it.
QItemSelectionModel::SelectionFlags CTreePlug::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    const bool released = event && event->type() == QEvent::MouseButtonRelease;
    return index.isValid() && !released ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}
