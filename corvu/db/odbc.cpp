#include "corvu/db/odbc.h"

#include <climits>

namespace CorvuPrivate {

CStringArray ReadDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    CStringArray texts;
    for (SQLSMALLINT record = 1; record < SHRT_MAX; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER nativeError = 0;
        SQLCHAR text[SQL_MAX_MESSAGE_LENGTH] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRec(handleType, handle, record, state, &nativeError, text, sizeof text, &length)))
            break;
        texts.Add(reinterpret_cast<const char*>(text));
    }
    return texts;
}

} // namespace CorvuPrivate
