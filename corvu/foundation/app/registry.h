#pragma once

#include "platform/cstring.h"
#include "platform/reg_key.h"

namespace Corvu {

/// Opens the key for reading, or with create makes it and opens it for writing too.
/// Throws CExcMessage when it cannot.
CRegKey OpenRegSubKey(ERegRoot root, const char* path, bool create);

/// A missing value, or one of the other type, gives the fallback.
CString GetRegValueStr(const CRegKey& key, const char* name, const char* fallback = nullptr);
int GetRegValueInt(const CRegKey& key, const char* name, int fallback = 0);
bool SetRegValueStr(const CRegKey& key, const char* name, const char* text);
bool SetRegValueInt(const CRegKey& key, const char* name, int value);

/// The root's name for messages; "..." for a value that is no root.
CString GetRootRegKeyName(ERegRoot root);

/// Makes sure that the key exists. Every user can change it, if need be in a copy of the machine's settings.
void CreateUnsecureRegKey(ERegRoot root, const char* path);
/// Makes sure that the folder exists and lets every user add files to it, as in the temporary folder.
/// Never use it for a folder from which programs are run. Throws CExcMessage on failure.
void CreateUnsecureDir(const char* path);

/// A value of an INI file, without surrounding blanks or quotes. Section and key ignore case.
CString GetPrivateProfileValueStr(const char* section, const char* key, const char* fallback,
                                  const char* file);

} // namespace Corvu
