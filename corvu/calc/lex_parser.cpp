#include "corvu/calc/lex_parser.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/res/calc_texts.h"
#include "platform/decimal_text.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace CorvuCalc {

namespace {

bool IsNameCharacter(char ch)
{
    return Ascii::IsAlnum(ch) || ch == '_';
}

bool IsLineBreak(char ch)
{
    return ch == '\r' || ch == '\n';
}

const char* FindNextLine(const char* at)
{
    while (*at && !IsLineBreak(*at))
        ++at;
    if (!*at)
        return nullptr;
    return at + (IsLineBreak(at[1]) && at[1] != at[0] ? 2 : 1);
}

} // namespace

TLexParser::TLexParser(const char* text) : TStringSpacer(text)
{
    StartLine(1, GetInitPtr());
    RollForward();
}

int TLexParser::GetColNum() const
{
    return IsEof() ? 1 : static_cast<int>(ProtectedGetPtr() - m_pLineStart) + 1;
}

CString TLexParser::GetCurrentCharacter() const
{
    return {GetRest().data(), FirstCharacterSize(GetRest())};
}

void TLexParser::SetPos(int pos)
{
    if (pos < GetPos())
        StartLine(1, GetInitPtr());
    TStringSpacer::SetPos(pos);
    RollForward();
}

void TLexParser::EatSpace()
{
    TStringSpacer::EatSpace();
    RollForward();
}

void TLexParser::FinishCharacter()
{
    const std::string_view text(GetInitPtr(), GetLength());
    const int taken = IncompleteTailSize(text.substr(0, GetPos()));
    Skip(taken > 0 ? std::max(FirstCharacterSize(text.substr(GetPos() - taken)) - taken, 0) : 0);
}

void TLexParser::SkipToEol()
{
    SetPos(m_pNextLineStart ? static_cast<int>(m_pNextLineStart - GetInitPtr()) : GetLength());
}

void TLexParser::SkipTo(const char* text)
{
    const std::string_view closing = text;
    const std::size_t found = GetRest().find(closing);
    if (found == std::string_view::npos) {
        SetPos(GetLength());
        CorvuPrivate::ThrowLibMessage(IDS_LIB_COMMENT_NOT_CLOSED);
    }
    Skip(static_cast<int>(found + closing.size()));
}

bool TLexParser::LexReadID(CorvuIO::TStringBufferA& text)
{
    if (!IsNameCharacter(GetCurrent()) || Ascii::IsDigit(GetCurrent()))
        return false;
    const std::string_view rest = GetRest();
    ProtectedReadSegment(static_cast<int>(std::ranges::find_if_not(rest, IsNameCharacter) - rest.begin()),
                         text);
    PostRead();
    return true;
}

bool TLexParser::LexReadNumber(CorvuIO::TStringBufferA& text, double& value)
{
    const std::string_view rest = GetRest();
    const int size = DecimalNumberSize(rest);
    if (size == 0 || (size < std::ssize(rest) && IsNameCharacter(rest[size])))
        return false;
    value = DecimalNumberValue(rest.substr(0, size));
    ProtectedReadSegment(size, text);
    PostRead();
    return true;
}

std::string_view TLexParser::GetRest() const
{
    return {GetInitPtr() + GetPos(), GetInitPtr() + GetLength()};
}

void TLexParser::StartLine(int number, const char* start)
{
    m_nLineNum = number;
    m_pLineStart = start;
    m_pNextLineStart = FindNextLine(start);
}

void TLexParser::RollForward()
{
    while (m_pNextLineStart && GetRest().data() >= m_pNextLineStart)
        StartLine(m_nLineNum + 1, m_pNextLineStart);
}

} // namespace CorvuCalc
