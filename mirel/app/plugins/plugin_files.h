#pragma once

// The files and folders that plug-ins consist of and work in. A folder's path ends with "/".

#include "platform/cstring.h"

#include <vector>

class TPlugin;

using TFileNames = std::vector<CString>;

/// A fresh temporary folder that only the user can enter. It goes with the object; no link in it is followed.
class TPrivateFolder
{
public:
    /// Throws `CExcMessage` when it cannot be made.
    TPrivateFolder();
    ~TPrivateFolder();
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;

    const CString& GetPath() const { return m_path; }

private:
    CString m_path;
};

/// Makes the folder and its parents as needed. Throws `CExcMessage` when it cannot.
void CreateFolder(const CString& folder);

/// True for a name that stays inside its folder and survives in a descriptor's record.
bool IsPlainName(const CString& name);

// Both follow links.
bool IsRegularFile(const CString& path);
bool IsExecutableFile(const CString& path);

/// The program file, then the additional files.
TFileNames GetPluginFiles(const TPlugin& plugin);

/// Throws `CFileException` when one of them cannot be read.
bool HaveEqualContents(const CString& firstPath, const CString& secondPath);

/// Copies regular files with their permissions, but without set-id bits. Files of the same names are
/// replaced, and only once all copies have been made. Throws `CFileException`.
void CopyFiles(const TFileNames& names, const CString& fromFolder, const CString& toFolder);
