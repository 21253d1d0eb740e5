#pragma once

namespace CorvuPrivate {

/// What the reader and the writer of the word format share: which characters need no quotes, and whether a
/// quoted string may consist of several adjacent pieces.
class TConcatHandler
{
public:
    /// Sets the concatenation flag for a scope.
    class TConcatManipulator
    {
    public:
        TConcatManipulator(TConcatHandler& handler, bool concat)
            : m_handler(handler), m_previous(handler.m_concat)
        {
            handler.m_concat = concat;
        }
        TConcatManipulator(const TConcatManipulator&) = delete;
        TConcatManipulator& operator=(const TConcatManipulator&) = delete;
        ~TConcatManipulator() { m_handler.m_concat = m_previous; }

    private:
        TConcatHandler& m_handler;
        bool m_previous;
    };

    virtual ~TConcatHandler() = default;

    /// Letters, digits, "_" and "@".
    virtual bool IsSafeChar(char ch) const;
    bool GetConcat() const { return m_concat; }

private:
    bool m_concat = true;
};

} // namespace CorvuPrivate
