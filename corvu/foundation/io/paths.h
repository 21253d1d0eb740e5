#pragma once

#include "platform/cstring.h"

/// Paths as texts. Nothing here but GetFullPath, which asks for the current folder, looks at the disk.
namespace CorvuIO {

constexpr char kFileSeparator = '/';

/// Ends a path that is not empty with "/".
void AppendSlash(CString& path);
/// Removes a final "/" unless it is the root or follows another.
void RemoveSlash(CString& path);

/// Cuts after the last "/": the folder is empty or ends with it. The path may be one of the results.
void SplitPath(const char* path, CString& folder, CString& name);
/// The file name's extension with its point; empty when it has none.
CString GetFileExtension(const char* path);

/// The absolute path with "." and ".." resolved as text, whatever links it passes. A final "/" stays, and
/// so does an empty path.
CString GetFullPath(const char* path);

/// Turns "\" into "/". For stored and typed paths only: in a name on the disk "\" is an ordinary character.
CString ToNativePath(const char* path);

bool IsValidFileChar(char character);
/// Throws CExcMessage unless the title can serve as the name of a file or folder.
void TestFileName(const char* name);

} // namespace CorvuIO
