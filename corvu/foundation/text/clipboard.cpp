#include "corvu/foundation/text/clipboard.h"

#include "platform/text_codec.h"

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace Corvu {

namespace {

constexpr std::chrono::milliseconds kRetryDelay{10};

TClipboard*& InstalledClipboard()
{
    static TClipboard* clipboard = nullptr;
    return clipboard;
}

template <class String>
TMemoryBlock AllocTerminated(const String& text)
{
    return AllocBlock(text.GetString(), (text.GetLength() + 1) * static_cast<int>(sizeof *text.GetString()));
}

/// The clipboard's text up to its first zero.
template <class Char>
std::basic_string<Char> ReadOnce(TClipboard& clipboard, TClipFormat format)
{
    const TMemoryBlock block = clipboard.Read(format);
    std::basic_string<Char> text(block.size() / sizeof(Char), Char{});
    if (!text.empty())
        std::memcpy(text.data(), block.data(), text.size() * sizeof(Char));
    return text.c_str();
}

template <class Char>
std::basic_string<Char> ReadWithRetry(TClipFormat format)
{
    TClipboard* clipboard = InstalledClipboard();
    if (!clipboard)
        return {};
    if (auto text = ReadOnce<Char>(*clipboard, format); !text.empty())
        return text;
    std::this_thread::sleep_for(kRetryDelay);
    return ReadOnce<Char>(*clipboard, format);
}

} // namespace

TClipboard* SetClipboard(TClipboard* clipboard)
{
    return std::exchange(InstalledClipboard(), clipboard);
}

TMemoryBlock AllocBlock(const void* data, int size)
{
    const char* bytes = static_cast<const char*>(data);
    return size > 0 ? TMemoryBlock(bytes, bytes + size) : TMemoryBlock();
}

TMemoryBlock AllocString(const char* text, bool wide)
{
    return wide ? AllocTerminated(Widen(text)) : AllocTerminated(CString(text));
}

TMemoryBlock AllocString(const char16_t* text, bool wide)
{
    return wide ? AllocTerminated(CStringW(text)) : AllocTerminated(Narrow(text));
}

void WriteClipboardBlock(const TMemoryBlock& block, bool empty, TClipFormat format)
{
    if (TClipboard* clipboard = InstalledClipboard())
        clipboard->Write(block, empty, format);
}

void WriteClipboardString(const char* text, bool empty, TClipFormat format)
{
    WriteClipboardBlock(AllocString(text, false), empty, format);
}

void WriteClipboardStringW(const char16_t* text, bool empty, TClipFormat format)
{
    WriteClipboardBlock(AllocString(text, true), empty, format);
}

CString ReadClipboardString(TClipFormat format)
{
    return ReadWithRetry<char>(format);
}

CStringW ReadClipboardStringW(TClipFormat format)
{
    return ReadWithRetry<char16_t>(format);
}

} // namespace Corvu
