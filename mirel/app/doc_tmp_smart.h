#pragma once

#include "mirel/app/window_index.h"

#include "platform/cstring.h"

#include <memory>
#include <optional>

class CDocSmart;
class CFrmSmart;
class CRecentFileList;
class TView;
struct TViewFactory;

namespace CorvuGui {
class CDlgPrint;
class TMargin;
} // namespace CorvuGui

/// One of the six windows: it owns the document, the page margins and the recent files, and makes the frame
/// and the view when the document is first opened.
class CDocTmpSmart
{
public:
    CDocTmpSmart(EWindow window, const TViewFactory& factory);
    ~CDocTmpSmart();
    CDocTmpSmart(const CDocTmpSmart&) = delete;
    CDocTmpSmart& operator=(const CDocTmpSmart&) = delete;

    EWindow GetIndex() const { return m_window; }
    /// Such as "Job Pool".
    CString GetTitle() const;
    /// The title of an untitled document, such as "Jobs".
    CString GetDocName() const;
    /// Such as ".job"; empty for a window without files.
    CString GetFileExtension() const;
    /// The document's path, or else its title, without the extension.
    CString GetBasePath() const;

    // Null only early in the start-up.
    CDocSmart* GetDocument() const { return m_document.get(); }
    CFrmSmart* GetFrame() const { return m_frame; }
    TView* GetView() const;

    CorvuGui::TMargin& GetMargin() const { return *m_margin; }
    /// With the window's title, view and margins filled in.
    std::unique_ptr<CorvuGui::CDlgPrint> CreatePrintDialog(bool setupOnly) const;

    /// Null for a window without files.
    CRecentFileList* GetRecentFiles() const { return m_recentFiles.get(); }
    /// The window whose recent files this one's File menu lists.
    std::optional<EWindow> GetMruIndex() const;

    /// Empties the document, after asking what would be lost, and reads the file if there is a path. Null
    /// when the user cancels; a file that cannot be read is reported. That, and a file in which nothing is
    /// found, gives an empty and untitled document.
    CDocSmart* OpenDocumentFile(const char* path, bool makeVisible = true);
    /// Empty on Cancel. The dialog's title is "Open" unless another is given.
    CString PromptOpenFileName(const CString& title = {}) const;
    /// With the extension; empty on Cancel.
    CString PromptSaveFileName() const;
    /// The Open command.
    bool OnFileOpen();
    /// The Append command, from asking for the file to updating the windows.
    void OnFileAppend();

    /// Writes the document's data to a file that does not become the document's. Reports nothing.
    bool SaveToPath(const char* path);
    /// Adds the file's data to the model, and updates nothing. Throws `CException` at the first fault;
    /// what came before it stays.
    void LoadFromPath(const char* path);

    /// Shows the frame on top of the others, restoring it if it is minimised.
    void ActivateFrame();
    void UpdateData(bool modified);
    void UpdateAllViews();

private:
    void CreateNewFrame();
    bool MayDiscardContents();
    bool MayAppend(const CString& path) const;
    CString GetFileFilter() const;

    EWindow m_window;
    const TViewFactory& m_factory;
    std::unique_ptr<CorvuGui::TMargin> m_margin;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    std::unique_ptr<CDocSmart> m_document;
    CFrmSmart* m_frame = nullptr; ///< owned by the main frame
};
