#pragma once

#include "platform/cstring.h"

// What an installer would do. All of it is the user's own: nothing here needs or grants special rights.

/// Makes sure that there is a plug-in root which the user can write to, and replaces the plug-in list by
/// the delivered solvers. Throws `CException`.
void InstallDefaultPlugins();
/// The same on the first start, unless the settings list plug-ins already.
void InstallOnFirstStart();
/// Where the files of a vendor's plug-ins are installed: below the plug-in root, or in the user's data
/// folder when an administrator's settings leave a read-only program folder as the root.
CString GetVendorFolder(const CString& vendor);

/// Has the desktop open .mch, .job, .seq and .alg files with this program. Throws `CException`.
void RegisterShellFileTypes();
void UnregisterShellFileTypes();
