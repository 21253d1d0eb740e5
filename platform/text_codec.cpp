#include "platform/text_codec.h"

#include <QString>

namespace {

constexpr char16_t kWindows1252From0x80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

/// The size that a first byte announces; 1 for ASCII and for a byte that cannot start a sequence.
int AnnouncedSize(unsigned char lead)
{
    if (lead < 0xC2 || lead > 0xF4)
        return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

/// How many bytes from the start fit the sequence that the first byte announces.
int ValidPrefixSize(std::string_view text)
{
    const unsigned char lead = text[0];
    // The second byte's range rules out overlong forms, surrogates and codes above U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    int size = 1;
    for (; size < AnnouncedSize(lead) && size < std::ssize(text); ++size) {
        const unsigned char next = text[size];
        if (next < low || next > high)
            break;
        low = 0x80;
        high = 0xBF;
    }
    return size;
}

char32_t Decode(std::string_view character)
{
    const unsigned char lead = character[0];
    if (character.size() == 1)
        return lead >= 0x80 && lead < 0xA0 ? kWindows1252From0x80[lead - 0x80] : lead;
    char32_t code = lead & (0x7F >> character.size());
    for (const unsigned char next : character.substr(1))
        code = code << 6 | (next & 0x3F);
    return code;
}

void AppendEncoded(std::string& text, char32_t code)
{
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

} // namespace

int FirstCharacterSize(std::string_view text)
{
    if (text.empty())
        return 0;
    const int size = AnnouncedSize(text[0]);
    return size > 1 && ValidPrefixSize(text) == size ? size : 1;
}

int IncompleteTailSize(std::string_view text)
{
    for (int size = 1; size <= 3 && size <= std::ssize(text); ++size) {
        const std::string_view tail = text.substr(text.size() - size);
        if (AnnouncedSize(tail[0]) > size && ValidPrefixSize(tail) == size)
            return size;
    }
    return 0;
}

CStringW Widen(const CString& text)
{
    std::u16string wide;
    wide.reserve(text.GetLength());
    for (std::string_view rest = text.View(); !rest.empty();) {
        const int size = FirstCharacterSize(rest);
        const char32_t code = Decode(rest.substr(0, size));
        if (QChar::requiresSurrogates(code))
            wide += {QChar::highSurrogate(code), QChar::lowSurrogate(code)};
        else
            wide += static_cast<char16_t>(code);
        rest.remove_prefix(size);
    }
    return wide;
}

CString Narrow(const CStringW& text)
{
    std::string narrow;
    narrow.reserve(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i) {
        char32_t code = text[i];
        if (QChar::isHighSurrogate(code) && QChar::isLowSurrogate(text[i + 1]))
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), text[++i]);
        else if (QChar::isSurrogate(code))
            code = QChar::ReplacementCharacter;
        AppendEncoded(narrow, code);
    }
    return narrow;
}

QString ToQString(const CString& text)
{
    return ToQString(Widen(text));
}

QString ToQString(const CStringW& text)
{
    return QStringView(text.GetString(), text.GetLength()).toString();
}

CString ToCString(const QString& text)
{
    return Narrow(ToCStringW(text));
}

CStringW ToCStringW(const QString& text)
{
    return text.toStdU16String();
}
