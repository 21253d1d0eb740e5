#include "corvu/foundation/text/string_parser_abstract.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/quoting.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/res/foundation_texts.h"
#include "platform/ascii.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace CorvuIO {

using CorvuPrivate::AfxLibString;
using CorvuPrivate::ThrowLibMessageExpected;
using CorvuThread::BuildText;

namespace {

/// The value of a digit of any base up to 16; 16 for another character.
unsigned DigitValue(char ch)
{
    if (Ascii::IsDigit(ch))
        return ch - '0';
    return Ascii::IsXDigit(ch) ? Ascii::ToUpper(ch) - 'A' + 10 : 16;
}

[[noreturn]] void ThrowTooLarge(unsigned kindId)
{
    CorvuPrivate::ThrowLibMessage(IDS_LIB_TOO_LARGE, AfxLibString(kindId));
}

[[noreturn]] void ThrowSymbolExpected(const char* symbol)
{
    if (std::strchr(symbol, '\n'))
        ThrowLibMessageExpected(IDS_LIB_EOL);
    if (std::strcmp(symbol, "\t") == 0)
        ThrowLibMessageExpected(IDS_LIB_TAB);
    if (std::strcmp(symbol, "\"") == 0)
        ThrowLibMessageExpected(IDS_LIB_QUOTE);
    Corvu::ThrowMessageExpected(Corvu::QuoteString(symbol));
}

} // namespace

TStringParserAbstract::TCaseManipulator::TCaseManipulator(TStringParserAbstract& parser, bool ignoreCase)
    : m_parser(parser), m_previous(parser.GetIgnoreCase())
{
    parser.SetIgnoreCase(ignoreCase);
}

TStringParserAbstract::TStringParserAbstract(const char* text)
    : m_start(text ? text : ""), m_length(static_cast<int>(std::strlen(m_start)))
{
    MoveTo(m_start);
}

void TStringParserAbstract::SetPos(int pos)
{
    m_position = pos >= 0 && pos < m_length ? m_start + pos : nullptr;
}

void TStringParserAbstract::ProtectedNext()
{
    if (m_position)
        MoveTo(m_position + 1);
}

void TStringParserAbstract::TestEofHard()
{
    if (!IsEof())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_EXTRA_CHARACTERS);
}

bool TStringParserAbstract::StartsWith(const char* text, const char* symbol) const
{
    return m_ignoreCase ? Corvu::StringStartsWithIC(text, symbol) : Corvu::StringStartsWith(text, symbol);
}

bool TStringParserAbstract::ProtectedTestSymbolNoMove(const char* symbol) const
{
    return m_position && StartsWith(m_position, symbol);
}

bool TStringParserAbstract::ProtectedTestSymbolNoMove(char symbol) const
{
    return m_ignoreCase ? Ascii::ToUpper(GetCurrent()) == Ascii::ToUpper(symbol) : GetCurrent() == symbol;
}

bool TStringParserAbstract::ProtectedTestSymbol(const char* symbol)
{
    if (!ProtectedTestSymbolNoMove(symbol))
        return false;
    MoveTo(m_position + std::strlen(symbol));
    return true;
}

bool TStringParserAbstract::ProtectedTestSymbol(char symbol)
{
    if (IsEof() || !ProtectedTestSymbolNoMove(symbol))
        return false;
    ProtectedNext();
    return true;
}

void TStringParserAbstract::ProtectedTestSymbolHard(const char* symbol)
{
    if (!ProtectedTestSymbol(symbol))
        ThrowSymbolExpected(symbol);
}

void TStringParserAbstract::ProtectedTestSymbolHard(char symbol)
{
    const char text[] = {symbol, '\0'};
    if (!ProtectedTestSymbol(symbol))
        ThrowSymbolExpected(text);
}

bool TStringParserAbstract::ProtectedTestOneOf(const char* set) const
{
    for (; *set; ++set) {
        if (ProtectedTestSymbolNoMove(*set))
            return true;
    }
    return false;
}

void TStringParserAbstract::ProtectedReadSegment(const char* end, int skip, TStringBufferA& buffer)
{
    buffer.Empty();
    if (IsEof())
        return;
    const char* textEnd = m_start + m_length;
    if (!end)
        end = textEnd;
    buffer.Append(m_position, static_cast<int>(end - m_position));
    MoveTo(end + std::min<std::ptrdiff_t>(skip, textEnd - end));
}

void TStringParserAbstract::ProtectedReadSegment(int count, TStringBufferA& buffer)
{
    const int pos = GetPos();
    ProtectedReadSegment(m_start + pos + std::clamp(count, 0, m_length - pos), 0, buffer);
}

void TStringParserAbstract::ProtectedFindFirstCh(bool skip, char symbol, TStringBufferA& buffer)
{
    const char set[] = {symbol, '\0'};
    ProtectedFindFirstDelim(set, buffer);
    if (skip)
        ProtectedNext();
}

void TStringParserAbstract::ProtectedFindFirst(bool skip, int count, const char* const* symbols,
                                               TStringBufferA& buffer)
{
    for (const char* at = m_position; at && *at; ++at) {
        for (int i = 0; i < count; ++i) {
            if (*symbols[i] && StartsWith(at, symbols[i])) {
                ProtectedReadSegment(at, skip ? static_cast<int>(std::strlen(symbols[i])) : 0, buffer);
                return;
            }
        }
    }
    ProtectedReadSegment(nullptr, 0, buffer);
}

CString TStringParserAbstract::BuildCaseInsensitive(const char* set)
{
    CString widened;
    for (; *set; ++set) {
        widened += Ascii::ToLower(*set);
        widened += Ascii::ToUpper(*set);
    }
    return widened;
}

void TStringParserAbstract::ProtectedFindFirstDelim(const char* set, TStringBufferA& buffer)
{
    const char* rest = m_start + GetPos();
    const auto run = m_ignoreCase ? std::strcspn(rest, BuildCaseInsensitive(set)) : std::strcspn(rest, set);
    ProtectedReadSegment(rest + run, 0, buffer);
}

void TStringParserAbstract::ProtectedFindFirstNot(const char* set, TStringBufferA& buffer)
{
    const char* rest = m_start + GetPos();
    const auto run = m_ignoreCase ? std::strspn(rest, BuildCaseInsensitive(set)) : std::strspn(rest, set);
    ProtectedReadSegment(rest + run, 0, buffer);
}

CString TStringParserAbstract::ReadFinal()
{
    return BuildText([&](TStringBufferA& text) { ProtectedReadSegment(nullptr, 0, text); });
}

CString TStringParserAbstract::ReadQuotedStr()
{
    if (IsEof())
        return {};
    ProtectedTestSymbolHard('"');
    CString result = BuildText([&](TStringBufferA& text) {
        for (;; ProtectedNext()) {
            if (IsEof())
                CorvuPrivate::ThrowLibMessage(IDS_LIB_MISSING_QUOTE);
            if (ProtectedTestSymbol('"') && GetCurrent() != '"')
                return;
            text += GetCurrent();
        }
    });
    PostRead();
    return result;
}

CString TStringParserAbstract::ReadAlnum()
{
    if (!Ascii::IsAlnum(GetCurrent()))
        ThrowLibMessageExpected(IDS_LIB_ALPHANUMERIC);
    CString word = BuildText([&](TStringBufferA& text) {
        for (; Ascii::IsAlnum(GetCurrent()); ProtectedNext())
            text += GetCurrent();
    });
    PostRead();
    return word;
}

bool TStringParserAbstract::ProtectedReadNegative()
{
    return !ProtectedTestSymbol('+') && ProtectedTestSymbol('-');
}

bool TStringParserAbstract::ReadPM()
{
    if (!ProtectedTestOneOf("+-"))
        ThrowLibMessageExpected(IDS_LIB_PLUS_OR_MINUS);
    const bool negative = ProtectedReadNegative();
    PostRead();
    return !negative;
}

unsigned TStringParserAbstract::PrivateReadInt(unsigned base, unsigned kindId)
{
    if (DigitValue(GetCurrent()) >= base)
        ThrowLibMessageExpected(kindId);
    std::uint64_t value = 0;
    for (; DigitValue(GetCurrent()) < base; ProtectedNext()) {
        value = value * base + DigitValue(GetCurrent());
        if (value > UINT_MAX)
            ThrowTooLarge(kindId);
    }
    return static_cast<unsigned>(value);
}

int TStringParserAbstract::PrivateReadSigned()
{
    const std::int64_t sign = ProtectedReadNegative() ? -1 : 1;
    const std::int64_t value = sign * PrivateReadInt(10, IDS_LIB_INTEGER);
    if (value < INT_MIN || value > INT_MAX)
        ThrowTooLarge(IDS_LIB_INTEGER);
    return static_cast<int>(value);
}

int TStringParserAbstract::ReadInt()
{
    const int value = PrivateReadSigned();
    PostRead();
    return value;
}

unsigned TStringParserAbstract::ReadUint()
{
    const unsigned value = PrivateReadInt(10, IDS_LIB_UNSIGNED_INTEGER);
    PostRead();
    return value;
}

unsigned TStringParserAbstract::ReadHex()
{
    const unsigned value = PrivateReadInt(16, IDS_LIB_HEXADECIMAL);
    PostRead();
    return value;
}

// The sum goes digit by digit, so a result can be a bit off the nearest double (0.3 is).
double TStringParserAbstract::PrivateReadMantissa()
{
    const bool negative = ProtectedReadNegative();
    bool hasDigit = Ascii::IsDigit(GetCurrent());
    double value = 0;
    for (; Ascii::IsDigit(GetCurrent()); ProtectedNext())
        value = value * 10 + DigitValue(GetCurrent());

    if (ProtectedTestSymbol('.')) {
        hasDigit = hasDigit || Ascii::IsDigit(GetCurrent());
        for (double place = 0.1; Ascii::IsDigit(GetCurrent()); ProtectedNext(), place *= 0.1)
            value += DigitValue(GetCurrent()) * place;
    }

    if (!hasDigit)
        ThrowLibMessageExpected(IDS_LIB_NUMBER);
    return negative ? -value : value;
}

double TStringParserAbstract::PrivateApplyExponent(double mantissa)
{
    const char* exponentMark = m_position;
    ProtectedNext();
    try {
        const double value = mantissa * std::pow(10.0, PrivateReadSigned());
        if (!CorvuMath::IsNan(value))
            return value;
    } catch (const Corvu::CExcMessage&) {
        // The letter starts something other than an exponent.
    }
    m_position = exponentMark;
    return mantissa;
}

double TStringParserAbstract::ProtectedReadReal()
{
    const double mantissa = PrivateReadMantissa();
    return ProtectedTestOneOf("Ee") ? PrivateApplyExponent(mantissa) : mantissa;
}

double TStringParserAbstract::ReadDouble()
{
    const double value = ProtectedReadReal();
    PostRead();
    return value;
}

bool TStringParserAbstract::ReadUndefined()
{
    if (!ProtectedTestSymbol('?'))
        return false;
    PostRead();
    return true;
}

double TStringParserAbstract::ReadDoubleNan()
{
    return ReadUndefined() ? CorvuMath::Nan : ReadDouble();
}

bool TStringParserAbstract::ProtectedReadPercentSign(bool required)
{
    const bool found = ProtectedTestSymbol('%');
    if (required && !found)
        ThrowSymbolExpected("%");
    return found;
}

double TStringParserAbstract::ReadPercentage(bool required)
{
    const double percent = ReadDouble();
    if (ProtectedReadPercentSign(required))
        PostRead();
    return percent / CorvuMath::Const100;
}

double TStringParserAbstract::ReadPercentageNan(bool required)
{
    return ReadUndefined() ? CorvuMath::Nan : ReadPercentage(required);
}

} // namespace CorvuIO
