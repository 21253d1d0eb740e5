#pragma once

#include "platform/cstring.h"

/// The per-user settings of the library's own components. They go through the program's CAppCv when it
/// has one, and are otherwise kept under the name of the program's file.
namespace Corvu {

CString GetUserProfileStr(const char* section, const char* entry, const char* fallback = nullptr);
bool WriteUserProfileStr(const char* section, const char* entry, const char* text);
int GetUserProfileInt(const char* section, const char* entry, int fallback = 0);
bool WriteUserProfileInt(const char* section, const char* entry, int value);

} // namespace Corvu
