#pragma once

// The rules for IDs, status letters and numbers. A failed check throws `CExcMessage`.

#include "mirel/model/basic_types.h"

#include "platform/cstring.h"

/// In characters, not bytes.
inline constexpr int kMaxIDLength = 40;

/// The id of the kind's lower-case word, such as "job"; 0 for a kind without one.
unsigned GetKindWordId(EKind kind);

/// An ID has 1 to 40 characters, no ";", no line end and no white space at either end.
void CheckID(const char* text, EKind kind);
/// A status is one letter of either case. Returns it in upper case.
char CheckStatus(const char* text);
void CheckIntRange(int value, int low, int high);

bool EqualNoCase(const char* first, const char* second);

[[noreturn]] void ThrowNotExist(const char* name, EKind kind);
[[noreturn]] void ThrowBadOperation(const char* name, EKind kind);
[[noreturn]] void ThrowDuplicateID(const char* name, EKind kind);

/// Steps to the next candidate for a free name: Job09 to Job10 (with `restart` to Job01), ATCS to ATCT,
/// Z to "Z - 01".
void NextUniqueName(CString& name, bool restart = false);

/// A non-negative number with leading zeros up to the width.
CString PadNumber(int number, int width);

/// The base followed by the suffix, with the base cut so that the whole is no longer than an ID may be.
CString JoinName(const char* base, const char* suffix);

/// The number that ends the name; the undefined integer, which is negative, when there is none.
int TrailingNumber(const char* name);
