#pragma once

#include "platform/cstring.h"

#include <exception>

/// The base of every exception of the system. Thrown by value, caught by reference.
class CException : public std::exception
{
public:
    /// The class's name, by which an exception without a message is reported.
    virtual const char* GetClassName() const { return "CException"; }

    /// Copies at most size - 1 bytes of the message and a terminator; with size 0, nothing.
    /// Returns false when the exception has no message.
    virtual bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const;

    const char* what() const noexcept override { return m_message; }

protected:
    explicit CException(CString message = {}) : m_message(std::move(message)) {}

    CString m_message;
};

/// Has no message of its own, so that it is reported by its class: "Unclassified CMemoryException".
class CMemoryException : public CException
{
public:
    const char* GetClassName() const override { return "CMemoryException"; }
    CMemoryException() = default;
};

/// An index or another argument outside what the callee accepts.
class CInvalidArgException : public CException
{
public:
    CInvalidArgException() : CException("An argument is not valid.") {}
    const char* GetClassName() const override { return "CInvalidArgException"; }
};

/// Throws CInvalidArgException. Out of line, so that a range check costs its caller little.
[[noreturn]] void AfxThrowInvalidArgException();

/// A file that cannot be opened, read or written. The message names the file and the reason.
class CFileException : public CException
{
public:
    /// The system error of a file that was read well but does not hold what it must.
    static constexpr int kBadContents = -1;

    /// systemError is an errno value, or kBadContents.
    explicit CFileException(int systemError = kBadContents, const CString& path = {});
    const char* GetClassName() const override { return "CFileException"; }
};
