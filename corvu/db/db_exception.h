#pragma once

#include "corvu/db/odbc_types.h"
#include "platform/exception.h"

namespace CorvuDB {

/// A failed ODBC call. Its message is the driver's text.
class CDBException : public CException
{
public:
    /// Reads the text at once: from the statement, or from the connection when there is no statement or it
    /// has nothing to say.
    CDBException(TReturnCode code, TOdbcHandle connection, TOdbcHandle statement);
    /// An error that no driver reported.
    explicit CDBException(const char* text);

    const char* GetClassName() const override { return "CDBException"; }
    TReturnCode GetReturnCode() const { return m_code; }

    /// Throws the CExcMessage "SQL Error: " with this exception's text.
    [[noreturn]] void ThrowAsMessage() const;

private:
    TReturnCode m_code;
};

} // namespace CorvuDB
