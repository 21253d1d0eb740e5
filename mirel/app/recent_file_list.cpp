#include "mirel/app/recent_file_list.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/conversions.h"
#include "platform/exception.h"

namespace {

constexpr int kMaxDisplayLength = 30;

CString EntryName(int index)
{
    return "File" + Corvu::IntToStr(index + 1);
}

} // namespace

CRecentFileList::CRecentFileList(CString section) : m_section(std::move(section))
{
    for (int index = 0; index < kMaxSize; ++index) {
        if (CString path = Corvu::GetUserProfileStr(m_section, EntryName(index)); !path.IsEmpty())
            m_paths.push_back(std::move(path));
    }
}

CRecentFileList::~CRecentFileList()
{
    for (int index = 0; index < kMaxSize; ++index) {
        const CString path = index < GetSize() ? m_paths[index] : CString();
        if (path != Corvu::GetUserProfileStr(m_section, EntryName(index)))
            Corvu::WriteUserProfileStr(m_section, EntryName(index), path);
    }
}

CString CRecentFileList::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        AfxThrowInvalidArgException();
    return m_paths[index];
}

CString CRecentFileList::GetDisplayName(int index) const
{
    const CString path = GetAt(index);
    if (path.GetLength() <= kMaxDisplayLength)
        return path;
    const CString ellipsis = "...";
    const int slash = path.Find('/', path.GetLength() - kMaxDisplayLength + ellipsis.GetLength());
    return slash >= 0 ? ellipsis + path.Mid(slash) : path.Mid(path.ReverseFind('/') + 1);
}

void CRecentFileList::Add(const CString& path)
{
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (GetSize() > kMaxSize)
        m_paths.pop_back();
}

void CRecentFileList::Remove(const CString& path)
{
    std::erase(m_paths, path);
}
