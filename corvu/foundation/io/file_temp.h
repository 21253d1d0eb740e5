#pragma once

#include "platform/file.h"

namespace CorvuIO {

/// A new file, open for reading and writing, that is deleted with the object.
class TFileTemp : public CFile
{
public:
    /// A temporary file lies in the temporary folder, and the name is only the start of its unique one.
    /// Throws CFileException when the file cannot be made.
    TFileTemp(const char* name, bool temporary, unsigned extraFlags = 0);
    ~TFileTemp() override;

    /// Opens the file anew, for reading only; others may then read it but not write.
    void ReleaseWritingRights();
    /// Reports no failure. A file that cannot be closed is kept.
    virtual void CloseAndDelete();

private:
    /// Empty once the file is deleted.
    CString m_fullPath;
};

} // namespace CorvuIO
