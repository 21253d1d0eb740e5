#pragma once

#include "platform/cstring.h"

#include <functional>
#include <vector>

/// What a file dialog is to ask for.
struct TFileRequest
{
    bool saving = false;
    /// Names and patterns in turn, as in "Text Files|*.txt|All Files|*.*||".
    CString filter = {};
    /// The proposed file. Without a folder it lies where the user last chose one.
    CString initialPath = {};
    /// With its point; added to a name for saving that does not end with it.
    CString extension = {};
    /// Empty for "Open" or "Save As".
    CString title = {};
};

/// The absolute path of an existing file or, for saving, of one that may be replaced. Empty on Cancel.
CString PromptFileName(const TFileRequest& request);

/// The same for several existing files; none on Cancel. A replaced dialog gives one at most.
std::vector<CString> PromptFileNames(const TFileRequest& request);

using TFilePrompt = std::function<CString(const TFileRequest&)>;

/// Replaces the file dialog, or brings it back for an empty prompt. Returns the previous prompt.
TFilePrompt SetFilePrompt(TFilePrompt prompt);
