#include "corvu/foundation/text/string_writer.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/string_tokenizer.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace CorvuIO {

namespace {

/// Appends the form that a character has inside a quoted string.
template <class Char>
void ConvertToC(Char ch, TStringBufferA& buffer)
{
    const unsigned code = static_cast<std::make_unsigned_t<Char>>(ch);
    switch (code) {
    case '\r':
        return;
    case '\t':
        return buffer.Append("\\t");
    case '\n':
        return buffer.Append("\\n");
    case '\f':
        return buffer.Append("\\f");
    case '"':
        return buffer.Append("\\\"");
    case '\\':
        return buffer.Append("\\\\");
    }

    if (code >= ' ' && code <= '~') {
        buffer += static_cast<char>(code);
    } else {
        const bool wide = code > 0xFF;
        buffer += wide ? "\\X" : "\\x";
        buffer.AppendHex(code, wide ? 4 : 2);
    }
}

} // namespace

TStringWriter::TStringWriter() : TStringWriter(kDefaultLineWidth, Corvu::strSpace) {}

TStringWriter::TStringWriter(int lineWidth, const char* delimiter)
    : m_delimiter(delimiter), m_lineWidth(lineWidth)
{}

bool TStringWriter::Fits(int count) const
{
    return m_column + m_word.GetLength() + m_nextDelim.GetLength() + count <= m_lineWidth;
}

void TStringWriter::ResetNextDelim()
{
    m_nextDelim.Empty();
    if (m_column > 0)
        m_nextDelim += m_delimiter;
    else
        m_nextDelim.AppendCh(m_indenter, m_afterNewLine ? m_firstIndent : m_continuationIndent);
}

void TStringWriter::AddEol()
{
    m_text += Corvu::strEol;
    m_column = 0;
    ResetNextDelim();
}

void TStringWriter::AddNextDelim()
{
    m_text += m_nextDelim;
    m_column += m_nextDelim.GetLength();
}

void TStringWriter::ResetWord()
{
    if (m_word.IsEmpty())
        return;
    if (m_column > 0 && !Fits(0))
        AddEol();
    AddNextDelim();
    m_text += m_word;
    m_column += m_word.GetLength();
    m_afterNewLine = false;
    m_word.Empty();
    ResetNextDelim();
}

void TStringWriter::NewLine()
{
    ResetWord();
    m_afterNewLine = true;
    AddEol();
}

void TStringWriter::Rollover()
{
    ResetWord();
    AddEol();
}

void TStringWriter::Write(const char* text)
{
    ResetWord();
    WriteNoDelim(text);
}

void TStringWriter::WriteNoDelim(const char* text)
{
    m_word += text;
}

void TStringWriter::WriteSplit(const char* text)
{
    for (TStringTokenizerStr pieces(text, m_delimiter); !pieces.IsEof();) {
        if (!pieces.SkipIfEmpty())
            Write(pieces.ReadStr());
    }
}

template <class Char>
void TStringWriter::WritePieces(const Char* text)
{
    constexpr int kQuoteLength = 1;
    TStringBufferA converted(0);
    ConvertToC(*text, converted);
    if (m_column > 0 && !Fits(converted.GetLength() + 2 * kQuoteLength))
        Rollover();
    m_word += '"';
    m_word += converted;

    while (*++text) {
        converted.Empty();
        ConvertToC(*text, converted);
        if (!Fits(converted.GetLength() + kQuoteLength)) {
            m_word += '"';
            Rollover();
            m_word += '"';
        }
        m_word += converted;
    }
    m_word += '"';
}

template <class Char>
void TStringWriter::PrivateWriteCStr(const Char* text)
{
    if (!GetConcat()) {
        m_word += '"';
        for (; text && *text; ++text)
            ConvertToC(*text, m_word);
        m_word += '"';
        ResetWord();
    } else if (text && *text) {
        WritePieces(text);
    } else {
        m_word += Corvu::str2Quote;
    }
}

void TStringWriter::WriteCStr(const char* text)
{
    ResetWord();
    PrivateWriteCStr(text);
}

void TStringWriter::WriteCStr(const char16_t* text)
{
    ResetWord();
    PrivateWriteCStr(text);
}

void TStringWriter::WriteCStrNoDelim(const char* text)
{
    PrivateWriteCStr(text);
}

void TStringWriter::WriteCStrNoDelim(const char16_t* text)
{
    PrivateWriteCStr(text);
}

bool TStringWriter::IsStrSafe(const char* text) const
{
    const std::string_view word = text ? text : "";
    return !word.empty() && std::ssize(word) <= m_lineWidth &&
           std::ranges::all_of(word, [&](char ch) { return IsSafeChar(ch); });
}

void TStringWriter::WriteSafeStr(const char* text)
{
    ResetWord();
    WriteSafeStrNoDelim(text);
}

void TStringWriter::WriteSafeStrNoDelim(const char* text)
{
    if (IsStrSafe(text)) {
        WriteNoDelim(text);
    } else {
        const TConcatManipulator onePiece(*this, false);
        PrivateWriteCStr(text);
    }
}

void TStringWriter::SetDelimiter(const char* delimiter)
{
    m_delimiter = delimiter;
    ResetNextDelim();
}

void TStringWriter::SetIndenter(char indenter)
{
    m_indenter = indenter;
    ResetNextDelim();
}

void TStringWriter::SetIndent(int first, int continuation)
{
    ResetWord();
    m_firstIndent = first;
    m_continuationIndent = continuation == -1 ? first + kWrapIndent : continuation;
    ResetNextDelim();
}

const TStringBufferA& TStringWriter::GetBuffer()
{
    ResetWord();
    return m_text;
}

} // namespace CorvuIO
