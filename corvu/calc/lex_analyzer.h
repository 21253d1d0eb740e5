#pragma once

#include "corvu/calc/lex_parser.h"
#include "corvu/calc/lexems.h"
#include "corvu/foundation/containers/smart_map.h"
#include "corvu/foundation/text/string_buffer.h"
#include "platform/array.h"

#include <memory>

namespace CorvuCalc {

/// Cuts a text into lexems: strings, identifiers, numbers, and whatever operators and keywords a derived
/// class puts into the tables. Every failure is a CExcMessage.
class TLexAnalyzer
{
public:
    virtual ~TLexAnalyzer() = default;

    /// Begins at that offset; the first Next reads the first lexem. The text must stay while it is read.
    void Start(const char* text, int pos = 0);
    /// Reads the next lexem. After lxEnd there is none, and it throws.
    void Next();
    /// As Next, but a comment comes as lxComment and an unreadable piece as lxError.
    void SlackyNext();
    /// Requires that lexem and reads the next; lxEnd is only required.
    void Test(int code);
    /// Reads the next lexem if the current one has that code, and tells whether it had.
    bool Accept(int code);

    /// The lexem as written; of a string, its decoded content.
    const char* GetStr() const { return m_bufLexem; }
    bool IsNumber() const { return m_nLexem == lxInteger || m_nLexem == lxNumber; }

    /// How messages name the lexems of that code.
    virtual CString GetLexemText(int code) const;

    // The current lexem.
    CorvuIO::TStringBufferA m_bufLexem;
    int m_nLexem = lxEnd;
    int m_nPos = 0;  ///< from 0
    int m_nLine = 1; ///< from 1
    int m_nCol = 1;  ///< from 1
    int m_nInt = 0;  ///< the int nearest to an lxInteger
    double m_dNumber = 0;

protected:
    /// Whether keywords ignore case. Keywords already in the table keep their keys.
    void SetKeywordIC(bool ignoreCase) { m_bKeywordIC = ignoreCase; }
    bool GetKeywordIC() const { return m_bKeywordIC; }
    void ClearCurrent();

    // Where they need not throw, adding replaces an entry and deleting ignores a missing one.
    void AddLexem(const char* text, int code, bool throwIfDuplicate = true);
    void DelLexem(const char* text, bool throwIfMissing = true);
    void ClearLexems();
    void AddKeyword(const char* text, int code, bool throwIfDuplicate = true);
    void DelKeyword(const char* text, bool throwIfMissing = true);
    void ClearKeywords() { m_mapKeywords.RemoveAll(); }

    virtual std::unique_ptr<TLexParser> CreateParser(const char* text) const;
    /// Skips one comment at the position and tells whether there was one.
    virtual bool SkipComments() { return false; }
    /// Turns the current identifier into a keyword if it is one.
    virtual void ConvertKeyword();
    /// Reads the longest lexem of the table that stands at the position, if any does.
    virtual bool ReadStandardLexem();
    /// Reads a string, an identifier, a number or a dot, if one stands at the position.
    virtual bool ReadOtherLexem();

    std::unique_ptr<TLexParser> m_pParser; ///< null before Start and after lxEnd

private:
    void RequireParser() const;
    void PrivateNext(bool reportComments);
    int FindLexem(const char* text, bool& found) const;

    bool m_bKeywordIC = false;
    CStringArray m_arLexems; // the longest first
    CArray<int> m_arLexemCodes;
    Corvu::CIntMap<CString, const char*> m_mapKeywords;
};

} // namespace CorvuCalc
