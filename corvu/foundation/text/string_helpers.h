#pragma once

#include "platform/cstring.h"

namespace Corvu {

// Whether every character of the text belongs to the ASCII class; true for the empty text. The U forms
// also take "_".
bool IsAlnum(const char* text);
bool IsAlnumU(const char* text);
bool IsAlpha(const char* text);
bool IsAlphaU(const char* text);
bool IsAscii(const char* text);
bool IsCntrl(const char* text);
bool IsDigit(const char* text);
bool IsLower(const char* text);
bool IsPunct(const char* text);
bool IsSpace(const char* text);
bool IsUpper(const char* text);
bool IsXDigit(const char* text);
/// A letter followed by letters and digits.
bool IsStrictID(const char* text);

/// Makes the first character upper case.
void Capitalize(CString& text);
void Capitalize(char* text);

// The IC forms ignore case.
bool StringStartsWith(const char* text, const char* prefix);
bool StringStartsWithIC(const char* text, const char* prefix);
bool StringEndsWith(const char* text, const char* suffix);
bool StringEndsWithIC(const char* text, const char* suffix);

/// The code pages that EncodeString knows; any other number counts as the default, which is UTF-8.
enum TCodePage {
    kCodePageDefault = 0,
    kCodePageWindows1252 = 1252,
    kCodePageLatin1 = 28591,
    kCodePageUtf8 = 65001
};

/// The wide form of the first length bytes (-1: all) of a text in the code page.
CStringW EncodeString(int codePage, const char* text, int length = -1);
/// The first length characters (-1: all) of a text that is wide already.
CStringW EncodeString(int codePage, const char16_t* text, int length = -1);

/// The words of the text, joined by single blanks.
CString NormalizeWhitespace(const char* text);

/// The number of fields between delimiters; a trailing delimiter adds none.
int CountTokens(const char* text, const char* delimiter);
/// The field of that zero-based index; empty when there is none.
CString GetTokenAt(const char* text, const char* delimiter, int index);

/// Whether the key, in either case, is the label's mnemonic: the character after a single "&".
bool IsKeyHotInString(const char* label, char key);

} // namespace Corvu
