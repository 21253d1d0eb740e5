// Times opening a recordset against a bare ODBC block-fetch loop, on both test drivers, and clustering.

#include "corvu/db/cluster_set.h"
#include "corvu/db/recordset.h"
#include "tests/support/database/test_servers.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRows = 100'000;
constexpr int kBlockRows = 1024;
constexpr int kRepeats = 15;
constexpr int kPairs = 200'000;
char query[] = "select id, name, amount, stamp from orders";

/// The best of several runs, in milliseconds.
struct TBestTime
{
    template <class TStep>
    void Run(TStep step)
    {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        step();
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - wallStart;
        wall = std::min(wall, elapsed.count());
        cpu = std::min(cpu, 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }

    void Print(const std::string& name) const
    {
        std::printf("%-24s %8.2f ms %8.2f ms CPU\n", name.c_str(), wall, cpu);
    }

    double wall = 1e9;
    double cpu = 1e9;
};

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

/// Fetches the blocks and keeps nothing.
void FetchBare(SQLHDBC connection)
{
    struct TBuffer
    {
        SQLSMALLINT type;
        SQLLEN width;
        std::vector<char> values = std::vector<char>(width * kBlockRows);
        std::vector<SQLLEN> lengths = std::vector<SQLLEN>(kBlockRows);
    };
    TBuffer buffers[] = {{SQL_C_LONG, sizeof(SQLINTEGER)},
                         {SQL_C_CHAR, 41},
                         {SQL_C_DOUBLE, sizeof(double)},
                         {SQL_C_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)}};

    SQLHSTMT statement = nullptr;
    SQLULEN fetched = 0;
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    SQLSetStmtAttr(statement, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY), 0);
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(query), SQL_NTS);
    SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kBlockRows), 0);
    SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    SQLUSMALLINT number = 0;
    for (TBuffer& buffer : buffers)
        SQLBindCol(statement, ++number, buffer.type, buffer.values.data(), buffer.width,
                   buffer.lengths.data());

    SQLULEN rows = 0;
    while (SQL_SUCCEEDED(SQLFetchScroll(statement, SQL_FETCH_NEXT, 0)))
        rows += fetched;
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    Require(rows == kRows, "The bare loop lost rows.");
}

void MeasureOpening(const std::string& name, const std::string& connect)
{
    CorvuDB::CDatabaseCv db;
    const bool open = db.OpenEx(connect.c_str());
    Require(open, db.GetConnectError());
    db.ExecSQL(
        "create table orders (id integer, name varchar(40), amount double precision, stamp timestamp)");
    db.ExecSQL(
        ("insert into orders with recursive s(n) as (select 1 union all select n + 1 from s where n < " +
         std::to_string(kRows) + ") select n, 'Order number ' || n, n / 7.0, '2008-03-07 14:05:09' from s")
            .c_str());

    TBestTime bare, recordset;
    for (int i = 0; i < kRepeats; ++i) {
        bare.Run([&] { FetchBare(db.GetHandle()); });
        CorvuDB::CRecordsetCv rs;
        recordset.Run([&] { rs.Open(db, query); });
        Require(rs.GetRowCount() == kRows, "The recordset lost rows.");
    }
    bare.Print(name + " bare loop");
    recordset.Print(name + " recordset");
    std::printf("%-24s %8.2f    %8.2f\n", "  ratio (goal: 1.5)", recordset.wall / bare.wall,
                recordset.cpu / bare.cpu);
}

/// Each pair brings a new item first, so the large cluster is always the second one.
void MeasureClustering()
{
    TBestTime time;
    time.Run([] {
        CorvuMath::TClusterSet clusters;
        for (int i = 0; i < kPairs; ++i)
            clusters.AddPair(std::to_string(i + 1).c_str(), std::to_string(i).c_str());
        Require(clusters.GetClusterCount() == 1, "The chain fell apart.");
    });
    time.Print("chain of 200,000 pairs");
}

} // namespace

int main()
{
    try {
        MeasureOpening("SQLite", Testing::SqliteConnectString(":memory:"));
        MeasureOpening("PostgreSQL", Testing::PostgresConnectString());
        MeasureClustering();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
