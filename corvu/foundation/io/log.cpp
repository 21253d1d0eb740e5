#include "corvu/foundation/io/log.h"

#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/string_helpers.h"
#include "platform/exception.h"
#include "platform/file.h"

#include <cstdio>

namespace CorvuIO {

namespace {

CString ProgramLogPath()
{
    CString path = GetExeFullPath();
    if (Corvu::StringEndsWithIC(path, Corvu::extExe))
        path.Truncate(path.GetLength() - Corvu::extExe.GetLength());
    return path + Corvu::extLog;
}

} // namespace

TLog::TLog(const char* path, bool timeStamps) : m_path(GetFullPath(path)), m_timeStamps(timeStamps) {}

TLog& TLog::Get()
{
    static TLog log(ProgramLogPath(), true);
    return log;
}

bool TLog::Write(const char* text)
{
    if (m_timeStamps)
        m_buffer += Corvu::TimeToStr(COleDateTime::GetCurrentTime()) + Corvu::strPrefixer;
    m_buffer += text + Corvu::strEol;
    return m_buffer.GetLength() <= m_bufferLimit || Flush();
}

bool TLog::Flush()
{
    if (m_path.IsEmpty() || m_buffer.IsEmpty())
        return true;

    bool written = true;
    try {
        CFile file(m_path, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::modeAppend);
        m_buffer.Write(file);
        file.Close();
    } catch (const CFileException&) {
        written = false;
    }
    m_buffer.Empty();
    return written;
}

void TLog::FlushInto(TLog& other)
{
    if (&other == this)
        return;
    other.m_buffer += m_buffer;
    m_buffer.Empty();
}

void TLog::Clear()
{
    if (!m_path.IsEmpty())
        std::remove(m_path);
    m_buffer.Empty();
}

} // namespace CorvuIO
