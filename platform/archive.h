#pragma once

#include "platform/cstring.h"

class CFile;

/// Buffered reading or writing of bytes, on a file or in memory. File errors pass as CFileException.
class CArchive
{
public:
    enum EMode { store, load };

    /// The file must stay open while the archive is used. Only Flush makes stored bytes certain to reach
    /// it: the destructor writes nothing, because it could not report a failure.
    CArchive(CFile& file, EMode mode);
    /// Stores into memory; see GetStored.
    CArchive() = default;
    /// Loads from a copy of the bytes.
    explicit CArchive(std::string_view bytes) : m_mode(load), m_buffer(bytes) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }

    /// The next byte as 0 to 255, or -1 at the end.
    int ReadByte() { return HasInput() ? static_cast<unsigned char>(m_buffer[m_position++]) : -1; }

    void Write(const void* buffer, std::size_t size);
    void WriteString(const CString& text) { Write(text.GetString(), text.GetLength()); }
    void Flush();
    /// All that an archive in memory was given.
    CString GetStored() const { return m_buffer; }

private:
    bool HasInput() { return m_position < m_buffer.size() || Refill(); }
    bool Refill();

    CFile* m_file = nullptr;
    EMode m_mode = store;
    std::string m_buffer;
    std::size_t m_position = 0;
};
