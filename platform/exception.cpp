#include "platform/exception.h"

#include <cerrno>
#include <system_error>

namespace {

CString DescribeFileError(int systemError, const CString& path)
{
    CString reason = "The file is damaged or incomplete";
    if (systemError == EWOULDBLOCK)
        reason = "The file is in use by another program";
    else if (systemError != CFileException::kBadContents)
        reason = std::generic_category().message(systemError);
    return path.IsEmpty() ? reason + "." : reason + ": " + path;
}

} // namespace

bool CException::GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (buffer && size > 0)
        buffer[m_message.View().copy(buffer, size - 1)] = '\0';
    return !m_message.IsEmpty();
}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}

CFileException::CFileException(int systemError, const CString& path)
    : CException(DescribeFileError(systemError, path))
{}
