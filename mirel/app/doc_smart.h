#pragma once

#include "platform/cstring.h"

class CArchive;
class CDocTmpSmart;
class CException;

/// The document of a window. It holds no data: it reads, writes and empties its part of the model, and
/// announces that part's changes.
class CDocSmart
{
public:
    explicit CDocSmart(CDocTmpSmart& docTemplate) : m_template(docTemplate) {}
    virtual ~CDocSmart() = default;
    CDocSmart(const CDocSmart&) = delete;
    CDocSmart& operator=(const CDocSmart&) = delete;

    CDocTmpSmart& GetDocTemplate() const { return m_template; }

    /// The name of the file, or the template's document name while there is none.
    const CString& GetTitle() const { return m_title; }
    virtual void SetTitle(const CString& title);
    /// Absolute; empty for an untitled document.
    const CString& GetPathName() const { return m_path; }
    /// Also sets the title.
    void SetPathName(const CString& path);
    /// Keeps the content, but the next Save asks for a name.
    void ForgetPathName();
    /// Shown in parentheses in the frame's title.
    virtual CString GetSubtitle() const { return {}; }

    /// True when there is nothing to show, save or print.
    virtual bool IsEmpty() const { return true; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    virtual bool IsModifiedForTitle() const { return m_modified; }

    /// To be called after every change of the model; brings all that depends on it up to date.
    virtual void UpdateData(bool modified);
    void UpdateAllViews();
    virtual void UpdateFrameTitle();

    /// Reading adds to the model.
    virtual void Serialize(CArchive& /*archive*/) {}
    /// Writes aside and renames. Throws `CException`.
    void WriteFile(const CString& path);
    virtual void DeleteContents() {}

    /// Makes the document empty, untitled and unmodified, and updates the windows.
    void OnNewDocument();
    /// Reads a file into the emptied document. A failure is reported and leaves it empty and untitled.
    virtual bool OnOpenDocument(const CString& path);
    /// Writes the file, which becomes the document's. A failure is reported and leaves an older file whole.
    bool OnSaveDocument(const CString& path);

    // These return false when the user cancels or the saving fails. An empty document is never written.
    /// Saves, asking for a name if the document has none or its file is read-only.
    bool DoFileSave();
    bool DoFileSaveAs();
    /// Offers to save the changes, if there are any.
    bool SaveModified();

    /// Names the file too, unless the reason does so already: a workspace is read from three.
    static void ReportSaveLoadException(const CException& exception, bool saving, const CString& path);

    /// Reports a name that a document may not bear: those that begin with "_" are the plug-ins'.
    static bool CheckFileName(const CString& path);

    /// Has the view forget the model's objects, which are about to be deleted.
    void ReleaseView() const;

private:
    CDocTmpSmart& m_template;
    CString m_title;
    CString m_path;
    bool m_modified = false;
};
