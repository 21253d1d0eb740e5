#include "mirel/model/name_rules.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/messages.h"
#include "mirel/res/model_texts.h"
#include "platform/ascii.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

/// No more digits than these count as a name's running number.
constexpr std::size_t kMaxCounterDigits = 8;

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CountCharacters(std::string_view text)
{
    return int(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count)
{
    std::size_t end = 0;
    while (end < text.size() && !(StartsCharacter(text[end]) && count-- <= 0))
        ++end;
    return text.substr(0, end);
}

std::size_t CountTrailingDigits(std::string_view text)
{
    // Without any other character the position wraps around to 0.
    return text.size() - (text.find_last_not_of("0123456789") + 1);
}

CString KindWord(EKind kind)
{
    return Corvu::AfxString(GetKindWordId(kind));
}

} // namespace

unsigned GetKindWordId(EKind kind)
{
    return kind < EKind::Setup ? IDS_WORD_JOB + unsigned(kind) : 0;
}

void CheckID(const char* text, EKind kind)
{
    const std::string_view id = text;
    if (id.empty())
        Corvu::ThrowMessage(IDS_EMPTY_ID, KindWord(kind));

    // The file reader cuts all control codes from the end of a value, not only white space.
    const bool badEnds = Ascii::IsSpace(id.front()) || static_cast<unsigned char>(id.back()) <= ' ';
    if (badEnds || CountCharacters(id) > kMaxIDLength || id.find_first_of(";\r\n") != id.npos)
        Corvu::ThrowMessage(IDS_INVALID_ID, KindWord(kind));
}

char CheckStatus(const char* text)
{
    if (!Ascii::IsAlpha(text[0]) || text[1] != '\0')
        Corvu::ThrowMessage(IDS_BAD_STATUS);
    return Ascii::ToUpper(text[0]);
}

void CheckIntRange(int value, int low, int high)
{
    if (value >= low && value <= high)
        return;
    if (low == 0)
        Corvu::ThrowMessage(IDS_ENTER_NON_NEGATIVE);
    if (low == 1)
        Corvu::ThrowMessage(IDS_ENTER_POSITIVE);
    Corvu::ThrowMessage(IDS_ENTER_BETWEEN, Corvu::IntToStr(low), Corvu::IntToStr(high));
}

bool EqualNoCase(const char* first, const char* second)
{
    return Ascii::CompareNoCase(first, second) == 0;
}

void ThrowNotExist(const char* name, EKind kind)
{
    Corvu::ThrowMessage(IDS_DOES_NOT_EXIST, KindWord(kind), name);
}

void ThrowBadOperation(const char* name, EKind kind)
{
    Corvu::ThrowMessage(IDS_BAD_OPERATION, name, KindWord(kind));
}

void ThrowDuplicateID(const char* name, EKind kind)
{
    Corvu::ThrowMessage(IDS_DUPLICATE_ID, name, KindWord(kind));
}

void NextUniqueName(CString& name, bool restart)
{
    std::string base = name.GetString();
    CString suffix = " - 01";

    if (const std::size_t digits = std::min(CountTrailingDigits(base), kMaxCounterDigits); digits > 0) {
        suffix = PadNumber(restart ? 1 : std::stoi(base.substr(base.size() - digits)) + 1, int(digits));
        base.resize(base.size() - digits);
    } else if (!base.empty() && Ascii::IsAlpha(base.back()) && Ascii::ToUpper(base.back()) != 'Z') {
        suffix = CString(char(base.back() + 1));
        base.pop_back();
    }
    name = JoinName(base.c_str(), suffix);
}

CString PadNumber(int number, int width)
{
    const CString digits = std::to_string(number);
    return CString('0', width - digits.GetLength()) + digits;
}

CString JoinName(const char* base, const char* suffix)
{
    std::string name(FirstCharacters(base, kMaxIDLength - CountCharacters(suffix)));
    return name.append(suffix).c_str();
}

int TrailingNumber(const char* name)
{
    const std::string_view text = name;
    return Corvu::StrToInt(name + text.size() - CountTrailingDigits(text));
}
