#pragma once

#include "platform/cstring.h"

/// Such as "W01" or "J12".
CString NumberedName(char letter, int number);

/// Writes a machine park and a job pool for each job-shop instance of a text file. An instance is a line
/// with the path to write to (relative to the text file), a line that is ignored, the numbers of jobs and
/// machines, and a line "machine time" for each operation; machines count from 0, and a negative one ends a
/// short route. The file ends with "END" or an empty line.
///
/// The model must be an empty ordinary job shop, and is left so. Throws `CException` at the first fault; a
/// message begins with the path of the instance.
void ConvertFiles(const CString& path);
