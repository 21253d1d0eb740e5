#pragma once

#include "platform/cstring.h"

class QString;

// The one conversion between narrow and wide text. Narrow text is UTF-8; a byte that belongs to no valid
// sequence is read as Windows-1252, so that files from older editors display properly. An unpaired
// surrogate narrows to U+FFFD.

CStringW Widen(const CString& text);
CString Narrow(const CStringW& text);

QString ToQString(const CString& text);
QString ToQString(const CStringW& text);
CString ToCString(const QString& text);
CStringW ToCStringW(const QString& text);

/// The bytes of the text's first character: 1 for a byte that starts no valid sequence, 0 for no text.
int FirstCharacterSize(std::string_view text);

/// The bytes at the text's end that begin a character which further bytes could complete (0 to 3).
/// A reader of blocks holds them back for the next block.
int IncompleteTailSize(std::string_view text);
