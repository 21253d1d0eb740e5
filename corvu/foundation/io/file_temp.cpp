#include "corvu/foundation/io/file_temp.h"

#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/io/paths.h"
#include "platform/exception.h"

#include <cstdio>

namespace CorvuIO {

TFileTemp::TFileTemp(const char* name, bool temporary, unsigned extraFlags)
    : m_fullPath(temporary ? GetTmpFileName(name) : GetFullPath(name))
{
    if (int error = 0; !Open(m_fullPath, modeCreate | modeReadWrite | extraFlags, &error)) {
        if (temporary)
            std::remove(m_fullPath);
        throw CFileException(error, m_fullPath.IsEmpty() ? CString(name) : m_fullPath);
    }
}

TFileTemp::~TFileTemp()
{
    TFileTemp::CloseAndDelete();
}

void TFileTemp::ReleaseWritingRights()
{
    Close();
    if (int error = 0; !Open(m_fullPath, modeRead | shareDenyWrite, &error))
        throw CFileException(error, m_fullPath);
}

void TFileTemp::CloseAndDelete()
{
    const CString path = std::exchange(m_fullPath, {});
    try {
        Close();
    } catch (const CFileException&) {
        return;
    }
    if (!path.IsEmpty())
        std::remove(path);
}

} // namespace CorvuIO
