#pragma once

#include "platform/cstring.h"

class CDoomedFolder;

namespace CorvuIO {

/// Deletes a tree of folders, read-only ones too. A link is removed itself and never followed.
class TFileKiller
{
public:
    /// Without removeFolder the folder is only emptied.
    TFileKiller(const char* folder, bool removeFolder);
    virtual ~TFileKiller() = default;

    /// The folder's full path, ending with "/".
    const CString& GetPath() const { return m_path; }

    /// True when the folder is gone afterwards. What Callback throws passes on.
    bool Run();

protected:
    /// Called after each file and folder, with the part of the run that is done, from 0 to 1.
    /// By default it is a cancellation point.
    virtual void Callback(const char* name, double fraction);

private:
    /// Empties the folder, while the progress goes from start to end.
    void PrivateRun(const CDoomedFolder& folder, const CString& path, double start, double end);

    CString m_path;
    bool m_removeFolder;
};

} // namespace CorvuIO
