#include "platform/archive.h"

#include "platform/file.h"

namespace {

constexpr std::size_t kBufferSize = 4096;

} // namespace

CArchive::CArchive(CFile& file, EMode mode) : m_file(&file), m_mode(mode) {}

std::size_t CArchive::Read(void* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size && HasInput()) {
        const std::size_t count = m_buffer.copy(static_cast<char*>(buffer) + done, size - done, m_position);
        m_position += count;
        done += count;
    }
    return done;
}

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
    if (!m_file || !IsLoading())
        return false;
    char block[kBufferSize];
    m_buffer.assign(block, m_file->Read(block, sizeof block));
    m_position = 0;
    return !m_buffer.empty();
}
