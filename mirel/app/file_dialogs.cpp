#include "mirel/app/file_dialogs.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/io/files.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/gui/drawing/window_helpers.h"
#include "mirel/res/app_texts.h"
#include "platform/text_codec.h"

#include <QFileDialog>

#include <algorithm>

namespace {

struct TFileDialogState
{
    TFilePrompt prompt;
    QDir lastFolder = QDir::current();
};

TFileDialogState& State()
{
    static TFileDialogState state;
    return state;
}

QStringList ToNameFilters(const CString& filter)
{
    const QStringList fields = ToQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (int index = 0; index + 1 < fields.size(); index += 2) {
        // "*.*" would hide the files without an extension.
        const QString patterns = QString(fields[index + 1]).replace("*.*", "*").replace(';', ' ');
        filters << fields[index].section('(', 0, 0).simplified() + " (" + patterns + ')';
    }
    return filters;
}

QStringList RunFileDialog(const TFileRequest& request, QFileDialog::FileMode mode)
{
    QFileDialog dialog(CorvuGui::FindOwnerWindow(), ToQString(request.title));
    dialog.setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setNameFilters(ToNameFilters(request.filter));
    dialog.setDefaultSuffix(ToQString(request.extension));

    const QFileInfo initial(State().lastFolder, ToQString(request.initialPath));
    if (initial.isDir()) {
        dialog.setDirectory(initial.absoluteFilePath());
    } else {
        dialog.setDirectory(initial.dir());
        if (request.saving || initial.exists())
            dialog.selectFile(initial.fileName());
    }

    if (dialog.exec() != QDialog::Accepted)
        return {};
    State().lastFolder = QFileInfo(dialog.selectedFiles().value(0)).dir();
    return dialog.selectedFiles();
}

} // namespace

CString PromptFileName(const TFileRequest& request)
{
    const auto mode = request.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile;
    CString path =
        State().prompt ? State().prompt(request) : ToCString(RunFileDialog(request, mode).value(0));
    if (path.IsEmpty() || !request.saving || path.View().ends_with(request.extension.View()))
        return path;

    // The dialog has asked about another name than the one that will be written.
    path += request.extension;
    if (CorvuIO::FileExists(path) && CorvuGui::AfxMB2(MB_YESNO, IDS_OVERWRITE_FILE, path) != IDYES)
        return {};
    return path;
}

std::vector<CString> PromptFileNames(const TFileRequest& request)
{
    std::vector<CString> paths;
    if (!State().prompt)
        std::ranges::transform(RunFileDialog(request, QFileDialog::ExistingFiles), std::back_inserter(paths),
                               ToCString);
    else if (const CString path = State().prompt(request); !path.IsEmpty())
        paths.push_back(path);
    return paths;
}

TFilePrompt SetFilePrompt(TFilePrompt prompt)
{
    return std::exchange(State().prompt, std::move(prompt));
}
