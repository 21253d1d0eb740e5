#pragma once

// What an installer would do. All of it is the user's own: nothing here needs or grants special rights.

/// Makes sure that there is a plug-in root which the user can write to, and replaces the plug-in list by
/// the delivered solvers. Throws `CException`.
void InstallDefaultPlugins();
/// The same on the first start, unless the settings list plug-ins already.
void InstallOnFirstStart();

/// Has the desktop open .mch, .job, .seq and .alg files with this program. Throws `CException`.
void RegisterShellFileTypes();
void UnregisterShellFileTypes();
