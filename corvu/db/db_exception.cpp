#include "corvu/db/db_exception.h"

#include "corvu/db/odbc.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/db_texts.h"

namespace CorvuDB {

using namespace CorvuPrivate;

CDBException::CDBException(TReturnCode code, TOdbcHandle connection, TOdbcHandle statement) : m_code(code)
{
    CStringArray texts;
    if (statement)
        texts = ReadDiagnostics(SQL_HANDLE_STMT, statement);
    if (texts.IsEmpty() && connection)
        texts = ReadDiagnostics(SQL_HANDLE_DBC, connection);

    for (const CString& text : texts)
        m_message += text + '\n';
    m_message.Trim();
}

CDBException::CDBException(const char* text) : CException(text), m_code(SQL_ERROR) {}

void CDBException::ThrowAsMessage() const
{
    unsigned helpContext = 0;
    const CString text = Corvu::GetExceptionMsg(*this, &helpContext);
    throw Corvu::CExcMessage(helpContext, AfxLibString(IDS_LIB_SQL_ERROR, text));
}

} // namespace CorvuDB
