#include "tests/corvu/db/database_fixture.h"

#include "tests/corvu/db/driver_tap.h"

#include "corvu/foundation/text/string_buffer.h"

#include <sqlext.h>

namespace Testing {

using namespace CorvuDB;
using enum CDatabaseCv::TFieldType;
using namespace testing;

TEST_P(BothDrivers, OpensInBlocksUpToTheRowLimit)
{
    CreateNumbers(2500);
    TProgressLog progress;
    m_rs.SetDialog(&progress);
    m_rs.Open(m_db, "select * from numbers order by n");

    EXPECT_THAT(progress.clicks, ElementsAre(1024, 1024, 452));
    EXPECT_EQ(m_rs.GetCapacity(), 2500);
    ASSERT_EQ(m_rs.GetRowCount(), 2500);
    for (int index = 0; index < 2500; ++index) {
        const CRow row(m_rs, index);
        ASSERT_EQ(row.GetInt("n"), index + 1);
        ASSERT_EQ(row.GetString("name").Str(), "n" + std::to_string(index + 1));
    }
    EXPECT_EQ(ThrownText([&] { m_rs.Open(m_db, "select 1"); }), "Recordset was already open");

    for (const int limit : {1030, 1, 0}) {
        m_rs.Close();
        m_rs.LoadTableData(m_db, "numbers", limit);
        EXPECT_EQ(m_rs.GetRowCount(), limit);
        EXPECT_EQ(m_rs.GetColumnCount(), 2);
    }
}

TEST_P(BothDrivers, FetchesEveryKindOfValue)
{
    m_db.ExecSQL(
        "create table t (at timestamp, e varchar(5), z varchar(5), u varchar(3), k bigint, s smallint)");
    m_db.ExecSQL("insert into t values ('2008-03-07 14:05:09.5', '', null, 'äö😀', 189, -3)");
    m_rs.LoadTableData(m_db, "t");

    EXPECT_EQ(m_rs.GetColumnType(0), ftDateTime);
    const CRow row(m_rs, 0);
    EXPECT_EQ(row.GetDateTime("at"), COleDateTime(2008, 3, 7, 14, 5, 9));
    EXPECT_TRUE(row.IsNull("e") && row.IsNull("z"));
    EXPECT_EQ(row.GetString("u"), "äö😀");
    EXPECT_EQ(row.GetString("k"), "189");
    EXPECT_EQ(row.GetInt("s"), -3);

    CString columns = "select 1 as c1";
    for (int number = 2; number <= 300; ++number)
        columns += ", " + std::to_string(number) + " as c" + std::to_string(number);
    m_rs.Close();
    m_rs.Open(m_db, columns);
    EXPECT_EQ(m_rs.GetColumn("c300").GetString(0), "300");
}

TEST_P(BothDrivers, CutsLongTextBetweenCharacters)
{
    CString umlauts;
    for (int i = 0; i < 600; ++i)
        umlauts += "ü";
    m_db.ExecSQL("create table t (n integer, v varchar(3000))");
    m_db.ExecSQL("insert into t values (1, '" + CString('x', 2000) + "'), (2, '" + umlauts +
                 "'), (3, 'short')");
    m_rs.SetRecordsetParam({.m_bulkRows = 1, .m_maxLongFieldSize = 1024});
    m_rs.Open(m_db, "select v from t order by n");

    const CColumn& column = m_rs.GetColumn(0);
    EXPECT_EQ(column.GetString(0), CString('x', 1023));
    EXPECT_EQ(column.GetString(1), umlauts.Left(1022));
    EXPECT_EQ(column.GetString(2), "short");
    EXPECT_EQ(column.GetMaxBoundFieldSize(), 2000);
}

TEST_F(Postgres, AWideColumnHoldsTheUnitsThatItsSizeDeclares)
{
    // Such a column's size counts units of UTF-16; neither driver here reports one.
    m_db.ExecSQL("create table t (v varchar(600))");
    m_db.ExecSQL("insert into t values ('" + CString('x', 600) + "')");
    // A size beyond 32 bits is no size the field sizes allow, so the column binds the largest they do.
    for (const auto& [declared, kept] : {std::pair<unsigned long, int>{10, 10},
                                         {300, 300},
                                         {510, 510},
                                         {511, 511},
                                         {600, 511},
                                         {(1UL << 32) + 10, 511}}) {
        TDriverTap tap;
        tap.columnTypes["v"] = {SQL_WVARCHAR, declared};
        m_rs.Close();
        m_rs.LoadTableData(m_db, "t");
        ASSERT_EQ(m_rs.GetColumnType(0), ftUnicodeString);
        EXPECT_EQ(m_rs.GetColumn(0).GetStringW(0).GetLength(), kept) << declared;
    }
}

TEST_F(Postgres, AWideColumnKeepsWholeUnitsUnderAnOddFieldSize)
{
    // Every element of the block must start at a whole unit, or its text is read at an odd address.
    m_db.ExecSQL("create table t (v varchar(600))");
    m_db.ExecSQL("insert into t select repeat('x', 600) from generate_series(1, 3)");
    TDriverTap tap;
    tap.columnTypes["v"] = {SQL_WVARCHAR, 0};
    m_rs.SetRecordsetParam({.m_maxFieldSize = 1001});
    m_rs.LoadTableData(m_db, "t");
    EXPECT_THAT(tap.boundLengths, ElementsAre(1000));
    ASSERT_EQ(m_rs.GetRowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(m_rs.GetColumn(0).GetStringA(row), CString('x', 499)) << row;
}

TEST_F(Postgres, ABlockOfTheLargestFieldsFitsItsBuffer)
{
    // A block of 1024 elements of 2 MiB: more bytes than an int counts.
    m_db.ExecSQL("create table t (u uuid)");
    m_db.ExecSQL("insert into t select ('00000000-0000-0000-0000-' || lpad(n::text, 12, '0'))::uuid "
                 "from generate_series(1, 3) as n");
    m_rs.SetRecordsetParam({.m_maxFieldSize = 1 << 21});
    m_rs.LoadTableData(m_db, "t");
    ASSERT_EQ(m_rs.GetRowCount(), 3);
    EXPECT_EQ(m_rs.GetColumn(0).GetString(2), "00000000-0000-0000-0000-000000000003");
}

TEST_F(Sqlite, NamesTheColumnsOfAResult)
{
    m_rs.Open(m_db, "select 1 as a, 2 as a, 3 as \"\"");
    EXPECT_EQ(m_rs.GetColumnName(1), "a (1)");
    EXPECT_EQ(m_rs.GetColumnName(2), "(2)");

    m_rs.Close();
    EXPECT_EQ(ThrownText([&] { m_rs.Open(m_db, "select 1 as a, count(*)"); }), "Bad field name \"count(*)\"");
    EXPECT_FALSE(m_rs.IsValid());
}

TEST_F(Sqlite, AFailedRowFailsTheOpen)
{
    CreateNumbers(20);
    TDriverTap tap;
    tap.failedRow = 10;
    tap.diagnostics = {"Row 10 is unreadable"};

    EXPECT_EQ(ThrownText([&] { m_rs.LoadTableData(m_db, "numbers"); }), "SQL Error: Row 10 is unreadable");
    EXPECT_FALSE(m_rs.IsValid());
}

TEST_F(Postgres, TakesTheLastAnnouncedRowTotal)
{
    m_db.ExecSQL("create function announce() returns setof integer language plpgsql as $$ begin "
                 "raise notice 'CORVU count = 7'; raise notice 'CORVU count = 5000'; "
                 "return query select generate_series(1, 3); end $$");
    TProgressLog progress;
    CorvuIO::TStringBufferA messages;
    m_rs.SetDialog(&progress);
    m_rs.Open(m_db, "select * from announce()", CRecordsetCv::kAllRows, messages);

    EXPECT_EQ(m_rs.GetRowCount(), 3);
    EXPECT_EQ(m_rs.GetCapacity(), 5000);
    EXPECT_EQ(progress.total, 5000);
    const auto bothNotices = AllOf(HasSubstr("CORVU count = 7"), HasSubstr("CORVU count = 5000"));
    EXPECT_THAT(messages.GetString(), bothNotices);
    EXPECT_THAT(progress.messages, bothNotices);

    m_rs.Close();
    m_rs.Open(m_db, "select * from announce()", 10);
    EXPECT_EQ(m_rs.GetCapacity(), 10);
}

TEST_F(Sqlite, AnAnnouncedTotalThatCannotBeHadIsIgnored)
{
    struct CSmallRecordset : CRecordsetCv
    {
        struct CSmallColumn : CColumn
        {
            explicit CSmallColumn(CRecordsetCv* owner) : CColumn(owner), recordset(*owner) {}
            void Realloc() override
            {
                if (recordset.GetCapacity() > 1000)
                    throw CMemoryException();
                CColumn::Realloc();
            }
            CRecordsetCv& recordset;
        };
        std::unique_ptr<CColumn> CreateColumn() override { return std::make_unique<CSmallColumn>(this); }
    } rs;

    CreateNumbers(3);
    TDriverTap tap;
    tap.diagnostics = {"CORVU count = 2000000000"};
    rs.LoadTableData(m_db, "numbers");
    EXPECT_EQ(rs.GetCapacity(), 3);
    EXPECT_EQ(rs.GetColumn("name").GetString(2), "n3");
}

} // namespace Testing
