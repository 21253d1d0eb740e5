#include "mirel/app/plugins/tree_plug.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/installation.h"
#include "mirel/app/plugins/dlg_run_comp.h"
#include "mirel/app/plugins/pack_file.h"
#include "mirel/res/plugins_texts.h"

#include <algorithm>

namespace {

/// The temporary files of one export or import. Throws `CExcMessage` when they cannot be made.
class TPackWorkspace
{
public:
    TPackWorkspace() { CreateFolder(GetWorkingFolder()); }

    /// Holds the plug-ins' files.
    CString GetWorkingFolder() const { return m_folder.GetPath() + "OrvikTemp/"; }
    /// The data block.
    CString GetPackTempPath() const { return m_folder.GetPath() + "pack.z"; }

private:
    TPrivateFolder m_folder;
};

/// Runs a step. Whatever it throws goes on as the given message.
template <class Step>
auto FailingAs(unsigned messageId, Step step)
{
    try {
        return step();
    } catch (const CException&) {
        Corvu::ThrowMessage(messageId);
    }
}

/// Copies the plug-ins' files into one folder and returns their names. Files of one name must be equal.
TFileNames CollectPackFiles(const std::vector<TPlugin>& plugins, const CString& folder)
{
    const CorvuGui::TWaitCursor wait;
    TFileNames names;
    for (const TPlugin& plugin : plugins) {
        for (const CString& name : GetPluginFiles(plugin)) {
            const CString source = plugin.GetFolder() + name;
            const bool collected = std::ranges::count(names, name) > 0;
            if (!IsPlainName(name) || !IsRegularFile(source) ||
                (collected && !HaveEqualContents(source, folder + name)))
                throw CFileException(CFileException::kBadContents, source);

            // Of equal files the pack takes one that can be run.
            if (!collected || IsExecutableFile(source))
                CopyFiles({name}, plugin.GetFolder(), folder);
            if (!collected)
                names.push_back(name);
        }
    }
    return names;
}

bool Pack(const CString& path, std::vector<TPlugin> plugins, const TPackWorkspace& workspace)
{
    const TFileNames names = CollectPackFiles(plugins, workspace.GetWorkingFolder());
    const int fileCount = int(names.size());
    if (!CDlgRunComp::Run(fileCount, [&](TArchiveProgress& progress) {
            CompressFiles(workspace.GetWorkingFolder(), names, workspace.GetPackTempPath(), progress);
        }))
        return false;

    for (TPlugin& plugin : plugins) {
        plugin.m_folder.Empty();
        plugin.m_relativeFolder = true;
    }
    const CorvuGui::TWaitCursor wait;
    WritePack(path, {App().GetVendorFolderName(), plugins, fileCount}, workspace.GetPackTempPath());
    return true;
}

struct TUnpacked
{
    TPackHeader header;
    TFileNames names; ///< of the files in the working folder
};

std::optional<TUnpacked> Unpack(const CString& path, const TPackWorkspace& workspace)
{
    TUnpacked pack = {ReadPack(path, workspace.GetPackTempPath()), {}};
    if (!CDlgRunComp::Run(pack.header.fileCount, [&](TArchiveProgress& progress) {
            pack.names = UncompressFiles(workspace.GetPackTempPath(), workspace.GetWorkingFolder(),
                                         pack.header.fileCount, progress);
        }))
        return {};

    for (const TPlugin& plugin : pack.header.plugins) {
        for (const CString& name : GetPluginFiles(plugin)) {
            if (std::ranges::count(pack.names, name) == 0)
                throw CFileException(CFileException::kBadContents, path);
        }
    }
    return pack;
}

void Install(const TUnpacked& pack, const TPackWorkspace& workspace)
{
    const CorvuGui::TWaitCursor wait;
    const CString folder = GetVendorFolder(pack.header.vendor);
    CreateFolder(folder);
    try {
        CopyFiles(pack.names, workspace.GetWorkingFolder(), folder);
    } catch (const CFileException& error) {
        // The pack itself is sound, so the user needs the reason.
        Corvu::ThrowMessage(Corvu::AfxString(IDS_INVALID_PACK) + '\n' + error.what());
    }
}

} // namespace

bool CTreePlug::ExportPack(const CString& path, const QTreeWidgetItem& item)
{
    bool exported = false;
    Corvu::Guarded([&] {
        const TPackWorkspace workspace;
        exported = FailingAs(IDS_CANNOT_COPY_FILES, [&] { return Pack(path, GetPlugins(item), workspace); });
    });
    return exported;
}

bool CTreePlug::ImportPack(const CString& path)
{
    std::optional<TUnpacked> pack;
    const bool sound = Corvu::Guarded([&] {
        const TPackWorkspace workspace;
        pack = FailingAs(IDS_INVALID_PACK, [&] { return Unpack(path, workspace); });
        if (pack)
            Install(*pack, workspace);
    });
    if (!sound || !pack)
        return false;

    const CString& vendor = pack->header.vendor;
    for (TPlugin& plugin : pack->header.plugins) {
        plugin.m_menuPath = vendor + '\\' + plugin.m_menuPath;
        plugin.m_folder = GetVendorFolder(vendor);
        plugin.MakeFolderRelative();
        InsertIntoTree(plugin);
    }
    if (QTreeWidgetItem* submenu = FindChild(*GetRoot(), vendor))
        submenu->setExpanded(true);
    return true;
}
