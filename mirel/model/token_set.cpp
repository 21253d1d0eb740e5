#include "mirel/model/token_set.h"

#include "mirel/model/name_rules.h"
#include "mirel/model/record_keys.h"

#include "corvu/foundation/text/conversions.h"

bool TTokenSet::HasKey(const char* key) const
{
    CString value;
    return Lookup(key, value);
}

CString TTokenSet::GetValue(const char* key, const char* defaultText) const
{
    CString value;
    return Lookup(key, value) ? value : CString(defaultText);
}

int TTokenSet::ReadInt(const char* key, int low, int high, int defaultValue) const
{
    const int value = HasKey(key) ? Corvu::StrToInt(GetValue(key)) : defaultValue;
    CheckIntRange(value, low, high);
    return value;
}

int TTokenSet::ReadRelease(int defaultValue) const
{
    return ReadInt(kKeyRelease, 0, kMaxEntry, defaultValue);
}

char TTokenSet::ReadStatus(char defaultLetter) const
{
    return HasKey(kKeyStatus) ? CheckStatus(GetValue(kKeyStatus)) : defaultLetter;
}
