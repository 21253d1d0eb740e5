#pragma once

#include "platform/cstring.h"

#include <vector>

/// The files last used in a window, the latest first. It lives in a section of the user's settings, from
/// which it is read when made and to which it is written when destroyed.
class CRecentFileList
{
public:
    static constexpr int kMaxSize = 4;

    explicit CRecentFileList(CString section);
    ~CRecentFileList();
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    int GetSize() const { return int(m_paths.size()); }
    /// Throws `CInvalidArgException` for an index outside the list.
    CString GetAt(int index) const;
    /// The path with as many folders left out as it takes to fit a menu; the file's name stays whole.
    CString GetDisplayName(int index) const;

    void Add(const CString& path);
    void Remove(const CString& path);

private:
    CString m_section;
    std::vector<CString> m_paths;
};
