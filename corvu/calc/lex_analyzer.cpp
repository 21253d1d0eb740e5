#include "corvu/calc/lex_analyzer.h"

#include "corvu/calc/name_key.h"
#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/res/calc_texts.h"
#include "corvu/res/foundation_texts.h"

namespace CorvuCalc {

using CorvuPrivate::AfxLibString;
using CorvuPrivate::NameKey;
using CorvuPrivate::ThrowLibMessage;

void TLexAnalyzer::Start(const char* text, int pos)
{
    ClearCurrent();
    m_pParser = CreateParser(text);
    m_pParser->SetPos(pos);
}

void TLexAnalyzer::Next()
{
    RequireParser();
    PrivateNext(false);
}

void TLexAnalyzer::SlackyNext()
{
    RequireParser();
    const int start = m_pParser->GetPos();
    try {
        PrivateNext(true);
    } catch (const CorvuThread::CExcBreak&) {
        throw;
    } catch (const Corvu::CExcMessage&) {
        m_nLexem = lxError;
        if (m_pParser->GetPos() <= start)
            m_pParser->Next();
        m_pParser->FinishCharacter();
    }
}

void TLexAnalyzer::Test(int code)
{
    if (code == lxEnd) {
        if (m_nLexem != lxEnd)
            ThrowLibMessage(IDS_LIB_EXTRA_CHARACTERS);
    } else if (!Accept(code)) {
        Corvu::ThrowMessageExpected(GetLexemText(code));
    }
}

bool TLexAnalyzer::Accept(int code)
{
    if (m_nLexem != code)
        return false;
    Next();
    return true;
}

CString TLexAnalyzer::GetLexemText(int code) const
{
    switch (code) {
    case lxIdentifier:
        return AfxLibString(IDS_LIB_IDENTIFIER);
    case lxInteger:
        return AfxLibString(IDS_LIB_INTEGER);
    case lxNumber:
        return AfxLibString(IDS_LIB_NUMBER);
    case lxString:
        return AfxLibString(IDS_LIB_QUOTE);
    case '.':
        return Corvu::strDot;
    }

    for (int i = 0; i < m_arLexems.GetSize(); ++i) {
        if (m_arLexemCodes[i] == code)
            return m_arLexems[i];
    }
    for (const auto& [keyword, keywordCode] : m_mapKeywords) {
        if (keywordCode == code)
            return keyword;
    }
    return AfxLibString(IDS_LIB_LEXEM_NUMBER, Corvu::IntToStr(code));
}

void TLexAnalyzer::ClearCurrent()
{
    m_bufLexem.Empty();
    m_nLexem = lxEnd;
    m_nPos = 0;
    m_nLine = 1;
    m_nCol = 1;
    m_nInt = 0;
    m_dNumber = 0;
}

void TLexAnalyzer::AddLexem(const char* text, int code, bool throwIfDuplicate)
{
    bool found = false;
    const int index = FindLexem(text, found);
    if (!found) {
        m_arLexems.InsertAt(index, text);
        m_arLexemCodes.InsertAt(index, code);
    } else if (throwIfDuplicate) {
        ThrowLibMessage(IDS_LIB_DUPLICATE_LEXEM, text);
    } else {
        m_arLexemCodes[index] = code;
    }
}

void TLexAnalyzer::DelLexem(const char* text, bool throwIfMissing)
{
    bool found = false;
    const int index = FindLexem(text, found);
    if (found) {
        m_arLexems.RemoveAt(index);
        m_arLexemCodes.RemoveAt(index);
    } else if (throwIfMissing) {
        ThrowLibMessage(IDS_LIB_NO_SUCH_LEXEM, text);
    }
}

void TLexAnalyzer::ClearLexems()
{
    m_arLexems.RemoveAll();
    m_arLexemCodes.RemoveAll();
}

void TLexAnalyzer::AddKeyword(const char* text, int code, bool throwIfDuplicate)
{
    const CString key = NameKey(text, m_bKeywordIC);
    if (throwIfDuplicate && m_mapKeywords.Contains(key))
        ThrowLibMessage(IDS_LIB_DUPLICATE_KEYWORD, text);
    m_mapKeywords.SetAt(key, code);
}

void TLexAnalyzer::DelKeyword(const char* text, bool throwIfMissing)
{
    if (!m_mapKeywords.RemoveKey(NameKey(text, m_bKeywordIC)) && throwIfMissing)
        ThrowLibMessage(IDS_LIB_NO_SUCH_KEYWORD, text);
}

std::unique_ptr<TLexParser> TLexAnalyzer::CreateParser(const char* text) const
{
    return std::make_unique<TLexParser>(text);
}

void TLexAnalyzer::ConvertKeyword()
{
    m_mapKeywords.Lookup(NameKey(GetStr(), m_bKeywordIC), m_nLexem);
}

bool TLexAnalyzer::ReadStandardLexem()
{
    const int index = m_pParser->TestSymbolArray(m_arLexems);
    if (index < 0)
        return false;
    m_nLexem = m_arLexemCodes[index];
    m_bufLexem = m_arLexems[index];
    return true;
}

bool TLexAnalyzer::ReadOtherLexem()
{
    if (m_pParser->GetCurrent() == '"') {
        m_nLexem = lxString;
        m_bufLexem = m_pParser->ReadCStr();
    } else if (m_pParser->LexReadID(m_bufLexem)) {
        m_nLexem = lxIdentifier;
        ConvertKeyword();
    } else if (m_pParser->LexReadNumber(m_bufLexem, m_dNumber)) {
        m_nLexem = Corvu::IsDigit(GetStr()) ? lxInteger : lxNumber;
        m_nInt = m_nLexem == lxInteger ? CorvuMath::rint(m_dNumber) : 0;
    } else if (m_pParser->TestSymbol(Corvu::strDot)) { // after the numbers, for the sake of ".5"
        m_nLexem = '.';
        m_bufLexem = Corvu::strDot;
    } else {
        return false;
    }
    return true;
}

void TLexAnalyzer::RequireParser() const
{
    if (!m_pParser)
        ThrowLibMessage(IDS_LIB_LEX_END_OF_FILE);
}

void TLexAnalyzer::PrivateNext(bool reportComments)
{
    ClearCurrent();
    for (;;) {
        m_nPos = m_pParser->GetPos();
        m_nLine = m_pParser->GetLineNum();
        m_nCol = m_pParser->GetColNum();
        if (!SkipComments())
            break;
        if (reportComments) {
            m_nLexem = lxComment;
            return;
        }
    }

    if (m_pParser->IsEof())
        m_pParser.reset();
    else if (!ReadStandardLexem() && !ReadOtherLexem())
        ThrowLibMessage(IDS_LIB_BAD_SYMBOL, m_pParser->GetCurrentCharacter());
}

int TLexAnalyzer::FindLexem(const char* text, bool& found) const
{
    const auto longestFirst = [](const CString& key, const CString& lexem) {
        const int byLength = lexem.GetLength() - key.GetLength();
        return byLength != 0 ? byLength : key.Compare(lexem);
    };
    return Corvu::BinarySearch(CString(text), m_arLexems.GetData(), m_arLexems.GetSize(), longestFirst,
                               found);
}

} // namespace CorvuCalc
