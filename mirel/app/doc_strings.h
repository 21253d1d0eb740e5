#pragma once

#include "mirel/app/window_index.h"

#include "platform/cstring.h"

/// The fields of the text that describes a kind of document.
enum class EDocString { WindowTitle, DocName, FilterName, FilterExtension, FileTypeId, FileTypeName };

/// A field of IDR_MACHINE_PARK or one of its kin; empty when the document has none.
CString GetDocString(unsigned resourceId, EDocString field);
CString GetDocString(EWindow window, EDocString field);
