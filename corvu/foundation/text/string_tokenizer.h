#pragma once

#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/text/string_parser_abstract.h"
#include "platform/cstring.h"

namespace CorvuIO {

/// Reads a text field by field. Every read consumes the separator behind its field, so a typed read throws
/// unless a separator or the end follows at once, and a trailing separator gives no empty last field. White
/// space belongs to the fields. The text must outlive the tokenizer, so temporary strings are refused.
class TStringTokenizerAbstract : public TStringParserAbstract
{
public:
    /// The next field; empty at the end of the text.
    virtual CString ReadStr() = 0;
    /// Consumes a separator that stands at the position and tells whether there was one.
    virtual bool SkipIfEmpty() = 0;

    /// A field as spreadsheets write it: bare, or in double quotes.
    CString ReadExcelStr();
    /// The field as a real, its commas left out; undefined when it is no number.
    double NoCommasDouble();
    double ReadPercentage(bool required) override;

protected:
    using TStringParserAbstract::TStringParserAbstract;
};

/// Fields separated by one character.
class TStringTokenizer : public TStringTokenizerAbstract
{
public:
    TStringTokenizer(const char* text, char delimiter)
        : TStringTokenizerAbstract(text), m_delimiter(delimiter)
    {}
    TStringTokenizer(CString&&, char) = delete;

    CString ReadStr() override;
    bool SkipIfEmpty() override { return ProtectedTestSymbol(m_delimiter); }

protected:
    void PostRead() override;

private:
    char m_delimiter;
};

/// Fields separated by any one character of a set.
class TStringTokenizerAlt : public TStringTokenizerAbstract
{
public:
    TStringTokenizerAlt(const char* text, const char* delimiters)
        : TStringTokenizerAbstract(text), m_delimiters(delimiters)
    {}
    TStringTokenizerAlt(CString&&, const char*) = delete;

    CString ReadStr() override;
    bool SkipIfEmpty() override;
    /// The character that ended the last field; 0 when the text ended it.
    char GetLastSeparator() const { return m_lastSeparator; }

protected:
    void PostRead() override;

private:
    CString m_delimiters;
    char m_lastSeparator = '\0';
};

/// Fields separated by a text. With an empty delimiter the whole text is one field.
class TStringTokenizerStr : public TStringTokenizerAbstract
{
public:
    TStringTokenizerStr(const char* text, const char* delimiter)
        : TStringTokenizerAbstract(text), m_delimiter(delimiter)
    {}
    TStringTokenizerStr(CString&&, const char*) = delete;

    CString ReadStr() override;
    bool SkipIfEmpty() override;

protected:
    void PostRead() override;

private:
    CString m_delimiter;
};

/// Lines, ended by CR, LF, or both in either order.
class TStringTokenizerText : public TStringTokenizerAbstract
{
public:
    explicit TStringTokenizerText(const char* text) : TStringTokenizerAbstract(text) {}
    explicit TStringTokenizerText(CString&&) = delete;

    CString ReadStr() override;
    bool SkipIfEmpty() override;
    /// The line end behind the last line; empty when the text ended it.
    const TStringBufferA& GetLastSeparator() const { return m_lastSeparator; }

protected:
    void PostRead() override;

private:
    TStringBufferA m_lastSeparator{16};
};

} // namespace CorvuIO
