#include "corvu/foundation/app/system_info.h"

#include "corvu/foundation/app/registry.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/foundation_texts.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace Corvu {

CString GetWindowsRegKeyPath(bool nt)
{
    return CorvuPrivate::AfxLibString(IDS_LIB_WINDOWS_KEY_PATH, nt ? " NT" : "");
}

CString GetOwnerInfo(TGetOwnerInfo what)
{
    constexpr const char* kNames[] = {"RegisteredOwner", "RegisteredOrganization", "ProductId"};
    const CRegKey key(ERegRoot::LocalMachine, GetWindowsRegKeyPath(true), CRegKey::EAccess::Read);
    if (!key.Exists())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_CANNOT_OPEN_WINDOWS_KEY);
    return GetRegValueStr(key, kNames[static_cast<int>(what)]);
}

CString GetComputerID()
{
    constexpr int kDigitsPerWord = 8;
#if defined(__x86_64__)
    constexpr unsigned kSerialNumberLeaf = 3;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(kSerialNumberLeaf, &eax, &ebx, &ecx, &edx) && (ebx | ecx | edx) != 0)
        return HexToStr(ebx, kDigitsPerWord) + HexToStr(edx, kDigitsPerWord) + HexToStr(ecx, kDigitsPerWord);
#endif
    return CString('X', 3 * kDigitsPerWord);
}

} // namespace Corvu
