#include "corvu/foundation/text/string_helpers.h"

#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "platform/ascii.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Corvu {

namespace {

bool AllAre(const char* text, bool (*isInClass)(int))
{
    return !text || std::ranges::all_of(std::string_view(text), isInClass);
}

/// The end of the text that is as long as the suffix, or the whole text when that is shorter.
const char* TailFor(const char* text, const char* suffix)
{
    const std::size_t length = std::strlen(text);
    return text + length - std::min(length, std::strlen(suffix));
}

} // namespace

bool IsAlnumU(const char* text)
{
    return AllAre(text, [](int ch) { return Ascii::IsAlnum(ch) || ch == '_'; });
}

bool IsAlphaU(const char* text)
{
    return AllAre(text, [](int ch) { return Ascii::IsAlpha(ch) || ch == '_'; });
}

bool IsAlnum(const char* text)
{
    return AllAre(text, Ascii::IsAlnum);
}

bool IsAlpha(const char* text)
{
    return AllAre(text, Ascii::IsAlpha);
}

bool IsAscii(const char* text)
{
    return AllAre(text, Ascii::IsAscii);
}

bool IsCntrl(const char* text)
{
    return AllAre(text, Ascii::IsCntrl);
}

bool IsDigit(const char* text)
{
    return AllAre(text, Ascii::IsDigit);
}

bool IsLower(const char* text)
{
    return AllAre(text, Ascii::IsLower);
}

bool IsPunct(const char* text)
{
    return AllAre(text, Ascii::IsPunct);
}

bool IsSpace(const char* text)
{
    return AllAre(text, Ascii::IsSpace);
}

bool IsUpper(const char* text)
{
    return AllAre(text, Ascii::IsUpper);
}

bool IsXDigit(const char* text)
{
    return AllAre(text, Ascii::IsXDigit);
}

bool IsStrictID(const char* text)
{
    return text && Ascii::IsAlpha(*text) && IsAlnum(text);
}

void Capitalize(CString& text)
{
    if (!text.IsEmpty())
        text.SetAt(0, Ascii::ToUpper(text[0]));
}

void Capitalize(char* text)
{
    *text = Ascii::ToUpper(*text);
}

bool StringStartsWith(const char* text, const char* prefix)
{
    while (*prefix && *text == *prefix)
        ++text, ++prefix;
    return !*prefix;
}

bool StringStartsWithIC(const char* text, const char* prefix)
{
    while (*prefix && Ascii::ToLower(*text) == Ascii::ToLower(*prefix))
        ++text, ++prefix;
    return !*prefix;
}

bool StringEndsWith(const char* text, const char* suffix)
{
    return StringStartsWith(TailFor(text, suffix), suffix);
}

bool StringEndsWithIC(const char* text, const char* suffix)
{
    return StringStartsWithIC(TailFor(text, suffix), suffix);
}

CStringW EncodeString(int codePage, const char* text, int length)
{
    const CString bytes = length < 0 ? CString(text) : CString(text, length);
    if (codePage != kCodePageWindows1252 && codePage != kCodePageLatin1)
        return Widen(bytes);

    // A byte on its own is never a UTF-8 sequence, so Widen takes it as Windows-1252.
    CStringW wide;
    for (const char byte : bytes)
        wide += codePage == kCodePageLatin1 ? char16_t{static_cast<unsigned char>(byte)}
                                            : Widen(CString(byte))[0];
    return wide;
}

CStringW EncodeString(int /*codePage*/, const char16_t* text, int length)
{
    return length < 0 ? CStringW(text) : CStringW(text, length);
}

CString NormalizeWhitespace(const char* text)
{
    return CorvuThread::BuildText([&](CorvuIO::TStringBufferA& joined) {
        for (CorvuIO::TStringSpacer words(text); !words.IsEof();) {
            if (!joined.IsEmpty())
                joined += ' ';
            joined += words.ReadToSpace();
        }
    });
}

int CountTokens(const char* text, const char* delimiter)
{
    int count = 0;
    for (CorvuIO::TStringTokenizerStr fields(text, delimiter); !fields.IsEof(); ++count)
        fields.ReadStr();
    return count;
}

CString GetTokenAt(const char* text, const char* delimiter, int index)
{
    CorvuIO::TStringTokenizerStr fields(text, delimiter);
    for (; index > 0 && !fields.IsEof(); --index)
        fields.ReadStr();
    return index == 0 ? fields.ReadStr() : CString();
}

bool IsKeyHotInString(const char* label, char key)
{
    for (const char* mark = std::strchr(label, '&'); mark && mark[1]; mark = std::strchr(mark + 2, '&')) {
        if (mark[1] != '&' && Ascii::ToLower(mark[1]) == Ascii::ToLower(key))
            return true;
    }
    return false;
}

} // namespace Corvu
