#pragma once

#include "corvu/foundation/containers/smart_map.h"
#include "platform/cstring.h"

/// One record of a workspace file, as a map from key to value. Keys are compared exactly, and a later
/// line replaces an earlier one of its key. The typed readers throw `CExcMessage` for a bad value; their
/// default applies only when the key is absent.
class TTokenSet : public Corvu::CS2SMap
{
public:
    bool HasKey(const char* key) const;
    CString GetValue(const char* key, const char* defaultText = "") const;

    int ReadInt(const char* key, int low, int high, int defaultValue) const;
    int ReadRelease(int defaultValue = 0) const;
    /// In upper case.
    char ReadStatus(char defaultLetter) const;
};

/// The record that a file reader is gathering.
using TTokenSet2 = TTokenSet;
