#include "tests/corvu/db/database_fixture.h"

#include "tests/support/database/test_servers.h"

#include <cstdio>
#include <cstdlib>
#include <sql.h>
#include <sqlext.h>

namespace Testing {

using namespace CorvuDB;

INSTANTIATE_TEST_SUITE_P(, BothDrivers, testing::Values(EDriver::Sqlite, EDriver::Postgres),
                         testing::PrintToStringParamName());

void PrintTo(EDriver driver, std::ostream* stream)
{
    *stream << (driver == EDriver::Sqlite ? "Sqlite" : "Postgres");
}

void TDatabaseTest::SetUp()
{
    m_connect =
        "ODBC;" + (IsPostgres() ? PostgresConnectString() : SqliteConnectString(m_folder.PathOf("db")));
    ASSERT_NO_FATAL_FAILURE(Reopen());
    if (IsPostgres())
        m_db.ExecSQL("drop schema public cascade; create schema public");
}

void TDatabaseTest::Reopen()
{
    ASSERT_TRUE(m_db.Open(m_connect)) << m_db.GetConnectError();
}

std::string TDatabaseTest::Ask(const std::string& query)
{
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, m_db.GetHandle(), &statement);
    std::string text = query;
    char value[1024] = "";
    SQLLEN length = 0;
    const bool read =
        SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(statement)) &&
        SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, value, sizeof value, &length));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    EXPECT_TRUE(read) << query;
    return length == SQL_NULL_DATA ? "null" : value;
}

void TDatabaseTest::CreateNumbers(int count)
{
    m_db.ExecSQL("create table numbers (n integer, name varchar(20))");
    m_db.ExecSQL(
        ("insert into numbers with recursive s(n) as (select 1 union all select n + 1 from s where n < " +
         std::to_string(count) + ") select n, 'n' || n from s")
            .c_str());
}

void Fill(CRecordsetCv& recordset, const std::vector<CRecordsetDef::TColDef>& columns,
          const std::vector<std::vector<const char*>>& rows)
{
    CRecordsetDef definition;
    for (const auto& [type, name] : columns)
        definition.AddColumn(type, name);
    recordset.Build(definition);

    for (const auto& values : rows) {
        CRowNC row(recordset, CRowNC::kNewRow);
        for (int index = 0; index < std::ssize(values); ++index) {
            if (values[index])
                row.SetString(index, values[index], true);
        }
    }
}

void RequireFinished(const CorvuThread::CThread& worker, const char* what)
{
    constexpr int kPatience = 10000;
    if (worker.WaitFor(kPatience))
        return;
    ADD_FAILURE() << what << " has not ended after " << kPatience << " ms";
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void FillNumbers(CRecordsetCv& recordset, int count)
{
    Fill(recordset, {{CDatabaseCv::ftInt, "n"}});
    for (int n = 1; n <= count; ++n)
        CRowNC(recordset, CRowNC::kNewRow).SetInt(0, n, true);
}

} // namespace Testing
