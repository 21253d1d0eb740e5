#pragma once

#include "platform/cstring.h"

namespace CorvuIO {

class TStringBufferA;

/// Walks a zero-terminated text that the caller keeps alive. Every typed read ends with PostRead, which is
/// what sets the derived readers apart. A failed read throws CExcMessage and leaves the position where it
/// stopped.
class TStringParserAbstract
{
public:
    /// Sets the parser's ignore-case flag for a scope.
    class TCaseManipulator
    {
    public:
        TCaseManipulator(TStringParserAbstract& parser, bool ignoreCase);
        TCaseManipulator(const TCaseManipulator&) = delete;
        TCaseManipulator& operator=(const TCaseManipulator&) = delete;
        ~TCaseManipulator() { m_parser.SetIgnoreCase(m_previous); }

    private:
        TStringParserAbstract& m_parser;
        bool m_previous;
    };

    virtual ~TStringParserAbstract() = default;

    const char* GetInitPtr() const { return m_start; }
    int GetLength() const { return m_length; }
    bool IsEof() const { return !m_position; }
    /// The character at the position; 0 at the end.
    char GetCurrent() const { return m_position ? *m_position : '\0'; }
    int GetPos() const { return m_position ? static_cast<int>(m_position - m_start) : m_length; }
    /// An offset outside the text means the end.
    virtual void SetPos(int pos);

    bool GetIgnoreCase() const { return m_ignoreCase; }
    /// Whether symbol tests and delimiter searches ignore letter case.
    virtual void SetIgnoreCase(bool ignoreCase) { m_ignoreCase = ignoreCase; }

    /// Whether the symbol stands at the position.
    bool TestSymbolNoMove(const char* symbol) const { return ProtectedTestSymbolNoMove(symbol); }
    /// Throws unless the text has ended.
    virtual void TestEofHard();

    /// The rest of the text.
    virtual CString ReadFinal();
    /// A text in double quotes, in which two of them stand for one; empty at the end of the text.
    virtual CString ReadQuotedStr();
    /// A real with optional sign, point and exponent. An exponent that is malformed or too large is not read.
    virtual double ReadDouble();
    /// As ReadDouble, but "?" gives the undefined real.
    virtual double ReadDoubleNan();
    /// A real and a "%", which may be missing unless required; returns a hundredth of the number.
    virtual double ReadPercentage(bool required);
    virtual double ReadPercentageNan(bool required);
    virtual int ReadInt();
    virtual unsigned ReadUint();
    /// Hexadecimal digits without a prefix.
    virtual unsigned ReadHex();
    /// "+" gives true, "-" false.
    virtual bool ReadPM();
    /// A run of at least one ASCII letter or digit.
    virtual CString ReadAlnum();

protected:
    explicit TStringParserAbstract(const char* text);

    virtual void PostRead() = 0;

    // None of the building blocks below calls PostRead.

    /// The position; null at the end.
    const char* ProtectedGetPtr() const { return m_position; }
    void ProtectedNext();
    void ProtectedSetEof() { m_position = nullptr; }

    bool ProtectedTestSymbolNoMove(const char* symbol) const;
    bool ProtectedTestSymbolNoMove(char symbol) const;
    bool ProtectedTestSymbol(const char* symbol);
    bool ProtectedTestSymbol(char symbol);
    void ProtectedTestSymbolHard(const char* symbol);
    void ProtectedTestSymbolHard(char symbol);
    /// Whether a character of the set stands at the position.
    bool ProtectedTestOneOf(const char* set) const;

    // The segment readers replace the buffer's text.

    /// Takes the text up to end (null: the rest), then steps over skip more characters.
    void ProtectedReadSegment(const char* end, int skip, TStringBufferA& buffer);
    void ProtectedReadSegment(int count, TStringBufferA& buffer);
    void ProtectedFindFirstCh(bool skip, char symbol, TStringBufferA& buffer);
    /// Takes the text before the earliest of the symbols (at a tie, the first listed), or the rest. An empty
    /// symbol is never found.
    void ProtectedFindFirst(bool skip, int count, const char* const* symbols, TStringBufferA& buffer);
    void ProtectedFindFirstDelim(const char* set, TStringBufferA& buffer);
    void ProtectedFindFirstNot(const char* set, TStringBufferA& buffer);

    /// Consumes a sign, if there is one, and tells whether it was "-".
    bool ProtectedReadNegative();
    double ProtectedReadReal();
    /// Consumes a "%" and tells whether there was one; throws when a required one is missing.
    bool ProtectedReadPercentSign(bool required);

private:
    bool StartsWith(const char* text, const char* symbol) const;
    static CString BuildCaseInsensitive(const char* set);
    void MoveTo(const char* position) { m_position = *position ? position : nullptr; }
    bool ReadUndefined();
    unsigned PrivateReadInt(unsigned base, unsigned kindId);
    int PrivateReadSigned();
    double PrivateReadMantissa();
    double PrivateApplyExponent(double mantissa);

    const char* m_start;
    const char* m_position = nullptr; // never rests on the terminator
    int m_length;
    bool m_ignoreCase = false;
};

} // namespace CorvuIO
