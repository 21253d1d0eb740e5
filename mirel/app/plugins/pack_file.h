#pragma once

#include "mirel/model/plugin.h"

/// What an algorithm pack (.alg) tells about its data block.
struct TPackHeader
{
    /// The folder of the plug-in root, and the submenu, that the plug-ins go to.
    CString vendor;
    std::vector<TPlugin> plugins;
    int fileCount = 0;
};

/// Writes a pack around the data file; a failure leaves an older pack whole. Throws `CException`, also for
/// what `ReadPack` would refuse.
void WritePack(const CString& path, const TPackHeader& header, const CString& dataPath);

/// Checks a pack, and writes its data block to a file. The vendor and the plug-ins' files are plain names.
/// Throws `CException`.
TPackHeader ReadPack(const CString& path, const CString& dataPath);
