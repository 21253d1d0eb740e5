#pragma once

// The lines of the workspace and exchange files: a key, a colon and a value.

#include "platform/cstring.h"

class CArchive;

/// What `ReadRecordByte` returns at the end of the input.
inline constexpr int kEndOfRecords = -1;

/// Writes one line, ended by CR LF, with the value in the column that all keys of this indent share.
void WriteRecordLine(CArchive& archive, int indent, const char* key, const char* value = "");
void WriteRecordInt(CArchive& archive, int indent, const char* key, long long value);
/// Writes the empty line that follows a record.
void WriteRecordEnd(CArchive& archive);

/// The next byte as 0 to 255, or `kEndOfRecords`.
int ReadRecordByte(CArchive& archive);

/// Reads the next line that is not blank. The colon is optional, and the value comes without the white
/// space around it. Returns true at the end, with an empty key; a line that begins with a colon also ends
/// the input.
bool ReadRecordLine(CArchive& archive, CString& key, CString& value);
