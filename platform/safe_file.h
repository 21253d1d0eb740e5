#pragma once

#include "platform/file.h"

/// A file that is written aside and takes the place of the old one only on Commit, so that a crash or a
/// full disk leaves the old one whole. Until then it has no name where the file system allows, so that a
/// writer that is killed leaves nothing behind. It keeps the old file's permissions and writes through a
/// link.
class CSafeFile : public CFile
{
public:
    /// Throws CFileException when the file is read-only or its folder cannot be written.
    explicit CSafeFile(const CString& path);
    /// Discards what was not committed.
    ~CSafeFile() override;

    /// Closes the file and puts it in place, on the disk, so that a power loss leaves the old file or the
    /// new one. Throws CFileException when a step fails; only when it is the flush of the folder, the new
    /// file has already taken the old one's place.
    void Commit();

private:
    CString m_target;
    CString m_aside;
    int m_unnamed = -1; ///< the descriptor, while the file has no name
};
