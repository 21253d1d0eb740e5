#pragma once

#include "platform/cstring.h"

/// The file type of algorithm packs. Opening one gives no document.
class CDocTmpAlg
{
public:
    /// Imports the pack and saves the plug-in list. False after a failure, which has been reported, and
    /// after an interruption.
    static bool OpenDocumentFile(const CString& path);
};
