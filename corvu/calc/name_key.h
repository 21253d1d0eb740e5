#pragma once

#include "platform/cstring.h"

namespace CorvuPrivate {

/// The key under which a table keeps a name.
inline CString NameKey(const char* name, bool ignoreCase)
{
    CString key = name;
    if (ignoreCase)
        key.MakeLower();
    return key;
}

} // namespace CorvuPrivate
