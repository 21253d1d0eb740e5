#pragma once

#include "corvu/foundation/text/string_spacer.h"

#include <string_view>

namespace CorvuCalc {

/// The lexical analyser's reader: it knows identifiers and numbers and counts lines.
/// A line break is CR, LF, or one of them followed by the other. The text must outlive the reader.
class TLexParser : public CorvuIO::TStringSpacer
{
public:
    explicit TLexParser(const char* text);
    explicit TLexParser(CString&&) = delete;

    int GetLineNum() const { return m_nLineNum; }
    /// Counts bytes from 1; it is 1 at the end of the text.
    int GetColNum() const;
    /// All the bytes of the character at the position.
    CString GetCurrentCharacter() const;

    void SetPos(int pos) override;
    void EatSpace() override;

    /// Moves past the rest of a character of which only the first bytes were read, and past any blanks.
    void FinishCharacter();
    void SkipToEol();
    /// Moves past the text that closes a comment; when there is none, moves to the end and throws.
    void SkipTo(const char* text);

    // These return false, without moving, when no such lexem stands at the position.
    virtual bool LexReadID(CorvuIO::TStringBufferA& text);
    /// A number that runs into a letter or "_" is none.
    virtual bool LexReadNumber(CorvuIO::TStringBufferA& text, double& value);

private:
    std::string_view GetRest() const;
    void StartLine(int number, const char* start);
    void RollForward();

    int m_nLineNum = 1;
    const char* m_pLineStart = nullptr;
    const char* m_pNextLineStart = nullptr; // null on the last line
};

} // namespace CorvuCalc
