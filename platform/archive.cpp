#include "platform/archive.h"

#include "platform/file.h"

namespace {

constexpr std::size_t kBufferSize = 4096;

} // namespace

CArchive::CArchive(CFile& file, EMode mode) : m_file(&file), m_mode(mode) {}

void CArchive::Write(const void* buffer, std::size_t size)
{
    m_buffer.append(static_cast<const char*>(buffer), size);
    if (m_buffer.size() >= kBufferSize)
        Flush();
}

void CArchive::Flush()
{
    if (!m_file || !IsStoring())
        return;
    m_file->Write(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

bool CArchive::Refill()
{
    if (!m_file || IsStoring())
        return false;
    char block[kBufferSize];
    m_buffer.assign(block, m_file->Read(block, sizeof block));
    m_position = 0;
    return !m_buffer.empty();
}
