#pragma once

#include "corvu/foundation/text/messages.h"
#include "platform/exception.h"

namespace Corvu {

/// The exception of every failed check. A catcher either handles it, or adds context and goes on with
/// `throw;` (never `throw e;`, which would turn a CExcBreak into a plain message).
class CExcMessage : public CException
{
public:
    explicit CExcMessage(const char* text);
    /// Without a text, the message is the program's or the library's text of that number, unfilled.
    explicit CExcMessage(unsigned id, const char* text = nullptr);

    const char* GetClassName() const override { return "CExcMessage"; }
    /// Gives the message with its first letter in upper case.
    bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const override;
    /// The message as it was built.
    const CString& GetMessage() const { return m_message; }
    /// The number of the text that the message came from, or 0.
    unsigned GetHelpContext() const { return m_helpContext; }

    /// Shows the message as GetErrorMessage gives it, an empty one in an empty box, in a box of that type,
    /// and returns the button pressed.
    int ReportError(unsigned type = 0) const;

    /// "text: message"
    virtual void Prefix(const char* text);
    /// The text on a line of its own above the message.
    virtual void PrefixLine(const char* text);
    virtual void Postfix(const char* text);

    void Prefix(unsigned id, const Insert auto&... inserts) { Prefix(AfxString(id, inserts...)); }
    void PrefixLine(unsigned id, const Insert auto&... inserts) { PrefixLine(AfxString(id, inserts...)); }
    void Postfix(unsigned id, const Insert auto&... inserts) { Postfix(AfxString(id, inserts...)); }

private:
    unsigned m_helpContext = 0;
};

[[noreturn]] void ThrowMessage(const char* text);

/// Throws the program's text of that number, filled.
[[noreturn]] void ThrowMessage(unsigned id, const Insert auto&... inserts)
{
    throw CExcMessage(id, AfxString(id, inserts...));
}

/// Throws "<what> expected".
[[noreturn]] void ThrowMessageExpected(const char* what);
[[noreturn]] void ThrowMessageExpected(unsigned id);

} // namespace Corvu

namespace CorvuPrivate {

/// Throws the library's text of that number, filled.
[[noreturn]] void ThrowLibMessage(unsigned id, const Corvu::Insert auto&... inserts)
{
    Corvu::ThrowMessage(AfxLibString(id, inserts...));
}

[[noreturn]] void ThrowLibMessageExpected(unsigned id);

} // namespace CorvuPrivate

namespace CorvuThread {

/// Thrown at a cancellation point of a thread that was asked to stop. Whoever turns exceptions into
/// values must let this one pass.
class CExcBreak : public Corvu::CExcMessage
{
public:
    explicit CExcBreak(const char* message = nullptr);
    const char* GetClassName() const override { return "CExcBreak"; }
};

} // namespace CorvuThread
