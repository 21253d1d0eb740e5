#pragma once

#include "platform/cstring.h"

namespace Corvu {

enum class TGetOwnerInfo { Owner, Organization, ProductId };

/// The systems that the library runs on are never of that family.
constexpr bool IsWin95()
{
    return false;
}

/// The machine-wide key under which an installation records whom the system is registered to.
CString GetWindowsRegKeyPath(bool nt);
/// A missing value is empty. Throws CExcMessage when the machine's settings lack the whole key.
CString GetOwnerInfo(TGetOwnerInfo what);

/// The processor's serial number in 24 hexadecimal digits; 24 times "X" when it tells none.
CString GetComputerID();

} // namespace Corvu
