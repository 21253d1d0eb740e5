#pragma once

#include "platform/cstring.h"

#include <cstdint>

/// An unbuffered file of bytes. Every failure but that of Open throws CFileException.
class CFile
{
public:
    enum EOpenFlags : unsigned {
        modeRead = 0,
        modeWrite = 1 << 0,
        modeReadWrite = 1 << 1,
        modeCreate = 1 << 2,     ///< makes the file, or empties it
        modeNoTruncate = 1 << 3, ///< with modeCreate: keeps what the file holds
        modeAppend = 1 << 4,     ///< every write goes to the end
        // The sharing modes are advisory: they bind only those who open the file with one of them.
        shareDenyWrite = 1 << 5,
        shareExclusive = 1 << 6,
    };

    CFile() = default;
    CFile(const CString& path, unsigned flags);
    /// Closes without reporting; call Close to learn whether the last writes succeeded.
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// Returns false, with the errno value in systemError, when the file cannot be opened.
    bool Open(const CString& path, unsigned flags, int* systemError = nullptr);
    /// Does nothing when the file is not open.
    virtual void Close();
    bool IsOpen() const { return m_descriptor >= 0; }
    const CString& GetFilePath() const { return m_path; }

    /// Returns the bytes read, which are fewer than asked for only at the end of the file.
    virtual std::size_t Read(void* buffer, std::size_t size);
    virtual void Write(const void* buffer, std::size_t size);
    /// Returns once all that was written is on the disk.
    void Flush();

    /// The position counts from the start of the file.
    void Seek(std::int64_t position);
    void SeekToBegin() { Seek(0); }
    std::int64_t GetPosition() const;
    std::int64_t GetLength() const;
    void SetLength(std::int64_t length);

protected:
    /// Takes over an open descriptor; errors will name the path.
    void Attach(int descriptor, const CString& path);
    /// Throws the error of the last system call when its result is negative.
    std::int64_t Checked(std::int64_t result) const;

private:
    void Abandon();

    int m_descriptor = -1;
    CString m_path;
};
