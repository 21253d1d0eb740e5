#pragma once

#include "corvu/foundation/text/string_parser_abstract.h"
#include "platform/array.h"
#include "platform/cstring.h"

#include <initializer_list>

namespace CorvuIO {

/// A parser with symbol tests and searches. While its "eater" is on, it skips white space after every move.
class TStringParserGeneral : public TStringParserAbstract
{
public:
    /// Sets the parser's eater for a scope.
    class TEaterManipulator
    {
    public:
        TEaterManipulator(TStringParserGeneral& parser, bool eater);
        TEaterManipulator(const TEaterManipulator&) = delete;
        TEaterManipulator& operator=(const TEaterManipulator&) = delete;
        ~TEaterManipulator() { m_parser.SetEater(m_previous); }

    private:
        TStringParserGeneral& m_parser;
        bool m_previous;
    };

    bool GetEater() const { return m_eater; }
    /// Switching the eater on skips white space at once.
    virtual void SetEater(bool eater);

    void SetPos(int pos) override;
    virtual void Skip(int count);
    virtual void Next();
    virtual void EatSpace();

    /// Consumes the symbol if it stands at the position.
    bool TestSymbol(const char* symbol);
    /// Consumes the symbol or throws.
    void TestSymbolHard(const char* symbol);
    /// Consumes the first symbol of the list that matches, not the longest, and returns its index, else -1.
    /// The plain list ends with a null.
    int TestSymbolArray(const char* const* symbols);
    int TestSymbolArray(const CStringArray& symbols);
    /// As TestSymbolArray, but throws when none matches.
    int TestSymbolArrayHard(const char* const* symbols);
    int TestSymbolArrayHard(const CStringArray& symbols);

    /// The text up to the next white space, or the rest.
    CString ReadToSpace();
    /// The next count characters, or the rest.
    CString ReadExact(int count);
    /// The text before the symbol, which is consumed, or the rest.
    CString FindFirst(const char* symbol);

protected:
    TStringParserGeneral(const char* text, bool eater);

    void PostRead() override { EatSpaceIfOn(); }
    void EatSpaceIfOn();

private:
    bool m_eater;
};

/// The parser that never skips white space by itself.
class TStringParser : public TStringParserGeneral
{
public:
    explicit TStringParser(const char* text) : TStringParserGeneral(text, false) {}
    /// The text would not outlive the parser.
    explicit TStringParser(CString&&) = delete;

    void SetEater(bool) override {}

    using TStringParserGeneral::FindFirst;
    /// The text before the earliest of the symbols, which is consumed when skip is set, or the rest. The list
    /// ends at its first null or empty symbol.
    template <class... Symbols>
    CString FindFirst(bool skip, const char* symbol, const Symbols&... more)
    {
        return FindFirstOf(skip, {symbol, static_cast<const char*>(more)...});
    }
    /// The text up to the first character of the set, which is not consumed, or the rest.
    CString FindFirstDelim(const char* set);
    /// The run of characters of the set at the position.
    CString FindFirstNot(const char* set);

private:
    CString FindFirstOf(bool skip, std::initializer_list<const char*> symbols);
};

} // namespace CorvuIO
