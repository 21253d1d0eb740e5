#pragma once

#include "platform/cstring.h"

#include <vector>

/// An open folder whose entries are to be deleted. Nothing here follows a link, even one that takes an
/// entry's place meanwhile. Failures are not reported: what cannot be deleted stays.
class CDoomedFolder
{
public:
    struct TEntries
    {
        std::vector<CString> folders;
        std::vector<CString> files; ///< everything else, links to folders too
    };

    /// Both forms give the owner all rights to the folder. The path must not end with "/".
    explicit CDoomedFolder(const CString& path);
    CDoomedFolder(const CDoomedFolder& parent, const CString& name);
    ~CDoomedFolder();
    CDoomedFolder(const CDoomedFolder&) = delete;
    CDoomedFolder& operator=(const CDoomedFolder&) = delete;

    /// Nothing when the folder could not be opened.
    TEntries List() const;
    void RemoveFile(const CString& name) const;
    void RemoveEmptyFolder(const CString& name) const;

private:
    int m_descriptor;
};
