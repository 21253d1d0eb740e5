#pragma once

#include "platform/array.h"
#include "platform/cstring.h"

// The lists must be in the order of SortStrings. Case counts, and a name that is not listed stays as it is.
namespace Corvu {

/// Numbers the title until it is not listed: "Plan" becomes "Plan (1)", "Plan (3)" becomes "Plan (4)".
void CreateUniqueTitle(CString& title, const CStringArray& list);
/// Numbers the identifier until it is not listed: "Job" becomes "Job1", "Job7" becomes "Job8".
void CreateUniqueID(CString& id, const CStringArray& list);

} // namespace Corvu
