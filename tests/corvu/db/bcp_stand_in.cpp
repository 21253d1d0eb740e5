// A stand-in for the bulk-copy library. It shares no code with the product: it decodes the bound buffers by
// the library's own rules, and inserts the rows through the connection that it is given.

#include "tests/corvu/db/bcp_stand_in.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

extern "C" {
Testing::TBcpJournal bcp_journal;
}

namespace {

struct TBound
{
    const char* data;
    int type;
};

struct TCopy
{
    std::string table;
    std::vector<TBound> columns;
    int sent = 0;
    int pending = 0;
};

enum TType {
    kBinary = 37,
    kText = 39,
    kInt1 = 48,
    kInt2 = 52,
    kInt4 = 56,
    kReal4 = 59,
    kDate = 61,
    kReal8 = 62,
    kWide = 231
};

TCopy copy;

template <class T>
T At(const char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class... Values>
std::string Print(const char* format, Values... values)
{
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Decode(int type, const char* bytes, int length)
{
    std::string text;
    switch (type) {
    case kInt1:
        return Print("%d", At<std::uint8_t>(bytes));
    case kInt2:
        return Print("%d", At<std::int16_t>(bytes));
    case kInt4:
        return Print("%d", At<std::int32_t>(bytes));
    case kReal4:
        return Print("%.9g", At<float>(bytes));
    case kReal8:
        return Print("%.17g", At<double>(bytes));
    case kDate:
        return Print("%d+%d", At<std::int32_t>(bytes), At<std::int32_t>(bytes + 4));
    case kBinary:
        for (int i = 0; i < length; ++i)
            text += Print("%02x", At<std::uint8_t>(bytes + i));
        return text;
    case kWide:
        for (int i = 0; i < length; i += 2)
            text += Print("\\%04x", At<std::uint16_t>(bytes + i));
        return text;
    default:
        return std::string(bytes, length);
    }
}

/// The value as PostgreSQL reads it.
std::string Literal(int type, const char* bytes, int length)
{
    if (length < 0)
        return "null";
    if (type == kDate)
        return Print("date '1900-01-01' + %d + interval '1s' * %d / 300", At<std::int32_t>(bytes),
                     At<std::int32_t>(bytes + 4));
    const std::string text = Decode(type, bytes, length);
    return (type == kWide ? "U&'" : type == kBinary ? "'\\x" : "'") + text + "'";
}

int Commit(const char* kind)
{
    const int rows = std::exchange(copy.pending, 0);
    const bool isShort = bcp_journal.shortCommit == static_cast<int>(bcp_journal.commits.size());
    bcp_journal.commits.push_back(Print("%s %d", kind, rows));
    return isShort ? rows - 1 : rows;
}

} // namespace

extern "C" {

short bcp_initA(SQLHDBC, const char* table, const char* dataFile, const char* errorFile, int direction)
{
    copy = {table, {}};
    return !dataFile && !errorFile && direction == 1;
}

short bcp_bind(SQLHDBC, const char* data, int prefixSize, int dataSize, const char* terminator,
               int terminatorSize, int type, int column)
{
    copy.columns.push_back({data, type});
    return prefixSize == 4 && dataSize == -10 && !terminator && terminatorSize == 0 &&
           column == static_cast<int>(copy.columns.size());
}

short bcp_sendrow(SQLHDBC connection)
{
    if (copy.sent == bcp_journal.failingRow)
        return 0;

    std::string values;
    for (const auto& [data, type] : copy.columns) {
        const int length = At<std::int32_t>(data);
        values += (values.empty() ? "" : ", ") + Literal(type, data + 4, length);
        if (copy.sent == 0)
            bcp_journal.firstRow.push_back(Print("%d/%d/", type, length) +
                                           (length < 0 ? "" : Decode(type, data + 4, length)));
    }

    std::string text = "insert into " + copy.table + " values (" + values + ")";
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    const SQLRETURN code = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    ++copy.sent;
    ++copy.pending;
    return SQL_SUCCEEDED(code);
}

int bcp_batch(SQLHDBC)
{
    return Commit("batch");
}

#ifdef WITH_BCP_DONE
int bcp_done(SQLHDBC)
{
    return Commit("done");
}
#endif

} // extern "C"
