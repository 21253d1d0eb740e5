#pragma once

#include "corvu/foundation/text/concat_handler.h"
#include "corvu/foundation/text/string_buffer.h"
#include "platform/cstring.h"

namespace CorvuIO {

/// Lays out words and quoted strings on lines of limited width, for TStringSpacer to read back. Lines end in
/// CR LF. The last word stays pending, so the NoDelim forms can still add to it.
class TStringWriter : public CorvuPrivate::TConcatHandler
{
public:
    /// Lines of 72 characters, words separated by a blank.
    TStringWriter();
    TStringWriter(int lineWidth, const char* delimiter);

    /// Starts a new word. A word is never cut, even when it is longer than a line.
    void Write(const char* text);
    void WriteNoDelim(const char* text);
    /// Writes each non-empty piece between delimiters as a word.
    void WriteSplit(const char* text);

    /// Writes a quoted string with backslash escapes, dropping CR. While the concatenation flag is on, a long
    /// one is cut into a piece a line.
    void WriteCStr(const char* text);
    void WriteCStr(const char16_t* text);
    void WriteCStrNoDelim(const char* text);
    void WriteCStrNoDelim(const char16_t* text);

    /// Writes a safe word bare and any other text as one quoted piece.
    void WriteSafeStr(const char* text);
    void WriteSafeStrNoDelim(const char* text);
    /// Not empty, no longer than a line, and made of safe characters.
    virtual bool IsStrSafe(const char* text) const;

    void NewLine();

    void SetDelimiter(const char* delimiter);
    void SetIndenter(char indenter);
    /// The indents of a line begun by NewLine and of a wrapped line; -1 means first + 2.
    void SetIndent(int first, int continuation = -1);
    void SetGrowBy(int growBy) { m_text.SetGrowBy(growBy); }

    /// Everything written so far, the pending word included, without a final line end.
    const TStringBufferA& GetBuffer();

protected:
    /// Ends the line as a wrap does.
    void Rollover();

private:
    static constexpr int kDefaultLineWidth = 72;
    static constexpr int kWrapIndent = 2;

    void ResetWord();
    void ResetNextDelim();
    void AddEol();
    void AddNextDelim();
    bool Fits(int count) const;
    template <class Char>
    void PrivateWriteCStr(const Char* text);
    template <class Char>
    void WritePieces(const Char* text);

    CString m_delimiter;
    char m_indenter = ' ';
    int m_lineWidth;
    int m_firstIndent = 0;
    int m_continuationIndent = kWrapIndent;
    TStringBufferA m_text{TStringBufferGeneric::FileBufSize};
    TStringBufferA m_nextDelim;
    TStringBufferA m_word;
    int m_column = 0;
    bool m_afterNewLine = true;
};

} // namespace CorvuIO
