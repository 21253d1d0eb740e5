#include "corvu/foundation/text/string_parser.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/quoting.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/res/foundation_texts.h"
#include "platform/ascii.h"

#include <algorithm>
#include <vector>

namespace CorvuIO {

using CorvuThread::BuildText;

namespace {

constexpr const char* kWhiteSpace = "\t\f\n\r\v ";

std::vector<const char*> ToPlainList(const CStringArray& symbols)
{
    std::vector<const char*> list(symbols.begin(), symbols.end());
    list.push_back(nullptr);
    return list;
}

} // namespace

TStringParserGeneral::TEaterManipulator::TEaterManipulator(TStringParserGeneral& parser, bool eater)
    : m_parser(parser), m_previous(parser.GetEater())
{
    parser.SetEater(eater);
}

TStringParserGeneral::TStringParserGeneral(const char* text, bool eater)
    : TStringParserAbstract(text), m_eater(eater)
{
    if (eater)
        TStringParserGeneral::EatSpace();
}

void TStringParserGeneral::SetEater(bool eater)
{
    m_eater = eater;
    EatSpaceIfOn();
}

void TStringParserGeneral::SetPos(int pos)
{
    TStringParserAbstract::SetPos(pos);
    EatSpaceIfOn();
}

void TStringParserGeneral::Skip(int count)
{
    SetPos(GetPos() + std::min(count, GetLength() - GetPos()));
}

void TStringParserGeneral::Next()
{
    ProtectedNext();
    EatSpaceIfOn();
}

void TStringParserGeneral::EatSpace()
{
    while (Ascii::IsSpace(GetCurrent()))
        ProtectedNext();
}

void TStringParserGeneral::EatSpaceIfOn()
{
    if (m_eater)
        EatSpace();
}

bool TStringParserGeneral::TestSymbol(const char* symbol)
{
    if (!ProtectedTestSymbol(symbol))
        return false;
    EatSpaceIfOn();
    return true;
}

void TStringParserGeneral::TestSymbolHard(const char* symbol)
{
    ProtectedTestSymbolHard(symbol);
    EatSpaceIfOn();
}

int TStringParserGeneral::TestSymbolArray(const char* const* symbols)
{
    for (int i = 0; symbols && symbols[i]; ++i) {
        if (TestSymbol(symbols[i]))
            return i;
    }
    return -1;
}

int TStringParserGeneral::TestSymbolArray(const CStringArray& symbols)
{
    return TestSymbolArray(ToPlainList(symbols).data());
}

int TStringParserGeneral::TestSymbolArrayHard(const char* const* symbols)
{
    if (const int index = TestSymbolArray(symbols); index >= 0)
        return index;

    CString names;
    for (int i = 0; symbols && symbols[i]; ++i) {
        if (i > 0)
            names += ' ';
        names += Corvu::QuoteString(symbols[i]);
    }
    CorvuPrivate::ThrowLibMessage(IDS_LIB_EXPECTED_ONE_OF, names);
}

int TStringParserGeneral::TestSymbolArrayHard(const CStringArray& symbols)
{
    return TestSymbolArrayHard(ToPlainList(symbols).data());
}

CString TStringParserGeneral::ReadToSpace()
{
    CString word = BuildText([&](TStringBufferA& text) { ProtectedFindFirstDelim(kWhiteSpace, text); });
    EatSpaceIfOn();
    return word;
}

CString TStringParserGeneral::ReadExact(int count)
{
    CString segment = BuildText([&](TStringBufferA& text) { ProtectedReadSegment(count, text); });
    EatSpaceIfOn();
    return segment;
}

CString TStringParserGeneral::FindFirst(const char* symbol)
{
    CString segment = BuildText([&](TStringBufferA& text) { ProtectedFindFirst(true, 1, &symbol, text); });
    EatSpaceIfOn();
    return segment;
}

CString TStringParser::FindFirstOf(bool skip, std::initializer_list<const char*> symbols)
{
    const auto end = std::ranges::find_if(symbols, [](const char* symbol) { return !symbol || !*symbol; });
    const int count = static_cast<int>(end - symbols.begin());
    return BuildText([&](TStringBufferA& text) { ProtectedFindFirst(skip, count, symbols.begin(), text); });
}

CString TStringParser::FindFirstDelim(const char* set)
{
    return BuildText([&](TStringBufferA& text) { ProtectedFindFirstDelim(set, text); });
}

CString TStringParser::FindFirstNot(const char* set)
{
    return BuildText([&](TStringBufferA& text) { ProtectedFindFirstNot(set, text); });
}

} // namespace CorvuIO
