#pragma once

#include "platform/cstring.h"

#include <vector>

namespace Corvu {

/// Bytes on their way to or from the clipboard.
using TMemoryBlock = std::vector<char>;

/// What a block holds. Text and RichText are narrow, UnicodeText is wide; a terminating zero is optional.
enum class TClipFormat { Text, UnicodeText, RichText };

/// The desktop's clipboard, supplied by the GUI room. For the GUI thread only.
class TClipboard
{
public:
    virtual ~TClipboard() = default;

    /// Offers the block in that format, beside the formats written before unless empty is set.
    virtual void Write(const TMemoryBlock& block, bool empty, TClipFormat format) = 0;
    /// The contents in that format; empty when there are none.
    virtual TMemoryBlock Read(TClipFormat format) = 0;
};

/// Installs the clipboard, which is not owned, and returns the previous one. Without one, writing does
/// nothing and reading gives the empty text.
TClipboard* SetClipboard(TClipboard* clipboard);

TMemoryBlock AllocBlock(const void* data, int size);
/// The text with its terminating zero, in the width asked for.
TMemoryBlock AllocString(const char* text, bool wide);
TMemoryBlock AllocString(const char16_t* text, bool wide);

void WriteClipboardBlock(const TMemoryBlock& block, bool empty, TClipFormat format);
void WriteClipboardString(const char* text, bool empty = true, TClipFormat format = TClipFormat::Text);
void WriteClipboardStringW(const char16_t* text, bool empty = true,
                           TClipFormat format = TClipFormat::UnicodeText);

// A clipboard that gives nothing may only be busy, so these try a second time after 10 ms.
CString ReadClipboardString(TClipFormat format = TClipFormat::Text);
CStringW ReadClipboardStringW(TClipFormat format = TClipFormat::UnicodeText);

} // namespace Corvu
