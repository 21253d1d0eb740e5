#include "corvu/foundation/text/string_tokenizer.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/res/foundation_texts.h"

namespace CorvuIO {

using CorvuThread::BuildText;

namespace {

constexpr const char* kLineEnds = "\r\n";

} // namespace

CString TStringTokenizerAbstract::ReadExcelStr()
{
    return GetCurrent() == '"' ? ReadQuotedStr() : ReadStr();
}

double TStringTokenizerAbstract::NoCommasDouble()
{
    CString field = ReadStr();
    field.Remove(',');
    return Corvu::StrToDouble(field);
}

// The percent sign belongs to the field, so it comes before the separator.
double TStringTokenizerAbstract::ReadPercentage(bool required)
{
    const double percent = ProtectedReadReal();
    ProtectedReadPercentSign(required);
    PostRead();
    return percent / CorvuMath::Const100;
}

void TStringTokenizer::PostRead()
{
    if (!IsEof())
        ProtectedTestSymbolHard(m_delimiter);
}

CString TStringTokenizer::ReadStr()
{
    return BuildText([&](TStringBufferA& field) { ProtectedFindFirstCh(true, m_delimiter, field); });
}

void TStringTokenizerAlt::PostRead()
{
    m_lastSeparator = GetCurrent();
    if (!IsEof() && !ProtectedTestOneOf(m_delimiters))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_SEPARATOR_MISSING);
    ProtectedNext();
}

CString TStringTokenizerAlt::ReadStr()
{
    CString field = BuildText([&](TStringBufferA& text) { ProtectedFindFirstDelim(m_delimiters, text); });
    PostRead();
    return field;
}

bool TStringTokenizerAlt::SkipIfEmpty()
{
    if (!ProtectedTestOneOf(m_delimiters))
        return false;
    PostRead();
    return true;
}

void TStringTokenizerStr::PostRead()
{
    if (!IsEof())
        ProtectedTestSymbolHard(m_delimiter);
}

CString TStringTokenizerStr::ReadStr()
{
    const char* delimiter = m_delimiter;
    return BuildText([&](TStringBufferA& field) { ProtectedFindFirst(true, 1, &delimiter, field); });
}

bool TStringTokenizerStr::SkipIfEmpty()
{
    return !m_delimiter.IsEmpty() && ProtectedTestSymbol(m_delimiter);
}

void TStringTokenizerText::PostRead()
{
    m_lastSeparator.Empty();
    if (IsEof())
        return;
    if (!ProtectedTestOneOf(kLineEnds))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_SEPARATOR_MISSING);

    const char first = GetCurrent();
    const char partner = first == '\r' ? '\n' : '\r';
    m_lastSeparator += first;
    ProtectedNext();
    if (ProtectedTestSymbol(partner))
        m_lastSeparator += partner;
}

CString TStringTokenizerText::ReadStr()
{
    CString line = BuildText([&](TStringBufferA& text) { ProtectedFindFirstDelim(kLineEnds, text); });
    PostRead();
    return line;
}

bool TStringTokenizerText::SkipIfEmpty()
{
    if (!ProtectedTestOneOf(kLineEnds))
        return false;
    PostRead();
    return true;
}

} // namespace CorvuIO
