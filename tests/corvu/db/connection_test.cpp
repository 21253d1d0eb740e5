#include "tests/corvu/db/database_fixture.h"

#include "tests/corvu/db/driver_tap.h"

#include "corvu/db/database_pool.h"
#include "corvu/db/db_exception.h"
#include "corvu/foundation/math/random.h"
#include "corvu/foundation/text/string_buffer.h"
#include "corvu/foundation/threads/thread.h"

#include <atomic>
#include <latch>
#include <thread>

namespace Testing {

using namespace CorvuDB;
using enum CDatabaseCv::TFieldType;
using namespace testing;

using CorvuThread::CExcBreak;
using CorvuThread::CThread;

TEST_P(BothDrivers, CountsTruncatesAndSurvivesBadSql)
{
    CreateNumbers(10);
    EXPECT_EQ(m_db.CountRecords("numbers"), 10);
    EXPECT_EQ(m_db.CountRecords("numbers", "n > 7"), 3);

    EXPECT_THAT([&] { m_db.ExecSQL("delete from nowhere"); },
                ThrowsMessage<CDBException>(HasSubstr("nowhere")));
    EXPECT_THAT(ThrownText([&] { m_db.CountRecords("nowhere"); }).Str(),
                AllOf(StartsWith("SQL Error: "), HasSubstr("nowhere")));

    m_db.Truncate("numbers");
    m_db.Truncate("numbers");
    EXPECT_EQ(m_db.CountRecords("numbers"), 0);
}

TEST_P(BothDrivers, AStopRequestCancelsARunningQuery)
{
    const char* endless = IsPostgres() ? "select pg_sleep(3600)"
                                       : "with recursive s(n) as (select 1 union all select n + 1 from s) "
                                         "select max(n) as m from s";
    const CThread worker = CThread::Start([&] { EXPECT_THROW(m_rs.Open(m_db, endless), CExcBreak); });
    while (m_db.IsAvailable() && !worker.IsFinished())
        std::this_thread::yield();
    EXPECT_FALSE(worker.WaitFor(100));
    worker.StopNoWait();
    RequireFinished(worker, "The stopped query");

    EXPECT_FALSE(m_rs.IsValid());
    m_rs.Open(m_db, "select 7 as n");
    EXPECT_EQ(m_rs.GetColumn(0).GetString(0), "7");
}

TEST_F(Sqlite, AStopRequestCancelsARunningFetch)
{
    // With this option the driver computes the rows as they are fetched, and the second never comes.
    m_connect += ";StepAPI=1";
    Reopen();
    TDriverTap tap;
    tap.onFetch = [] { CThread::GetCurrent().StopNoWait(); };
    RequireFinished(CThread::Start([&] {
                        EXPECT_THROW(m_rs.Open(m_db,
                                               "with recursive s(n) as (select 1 union all select n + 1 "
                                               "from s) select n from s where n = 1"),
                                     CExcBreak);
                    }),
                    "The stopped fetch");

    EXPECT_FALSE(m_rs.IsValid());
    EXPECT_EQ(Ask("select 7"), "7");
}

TEST_F(Sqlite, AnAsynchronousDriverIsPolledAndCancelledUntilItAgrees)
{
    TDriverTap tap;
    tap.asynchronous = true;
    Reopen();

    int polls = 0;
    tap.isBusy = [&] { return ++polls < 3; };
    m_db.ExecSQL("create table t (n integer)");
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(tap.cancels, 0);

    tap.isBusy = [&] {
        CThread::GetCurrent().StopNoWait();
        return ++polls < 10;
    };
    EXPECT_THROW(m_db.ExecSQL("select 1"), CExcBreak);
    EXPECT_EQ(tap.cancels, 2);
}

TEST_F(Postgres, AQueryTimeoutEndsAStatement)
{
    // Without the time-out the statement would end after three seconds, without an error.
    m_db.SetQueryTimeout(1);
    std::string failure;
    try {
        m_db.ExecSQL("select pg_sleep(3)");
    } catch (const CDBException& e) {
        failure = e.what();
    }
    EXPECT_THAT(failure, HasSubstr("timeout"));
}

TEST_F(Sqlite, MessagesLoseTheirLeadingSourceTags)
{
    TDriverTap tap;
    tap.diagnostics = {"[Microsoft][SQL Native Client][SQL Server]one", "[SQL Server][Microsoft]two"};
    CorvuIO::TStringBufferA messages;
    m_db.ExecSQL("create table t (n integer)", messages);
    EXPECT_STREQ(messages.GetString(), "one\r\n[Microsoft]two\r\n");
}

TEST_F(Sqlite, UsesTheKeywordsThatTheDriverLists)
{
    CreateNumbers(3);
    TDriverTap tap;
    tap.keywords = "STOP,TOP, TRUNCATE";
    tap.replacements = {{"truncate", "delete from numbers"}, {"select  top", "select n from numbers"}};
    Reopen();

    m_db.Truncate("numbers");
    m_rs.LoadTableDef(m_db, "numbers", "n");
    EXPECT_THAT(tap.statements,
                ElementsAre("truncate table numbers", "select  top 1 n from numbers where  (1=0) "));

    tap.keywords = "STOP,TOPIC";
    Reopen();
    EXPECT_FALSE(m_db.IsTopSupported());
}

TEST_F(Sqlite, CountsFromTheSystemTableWhileThatWorks)
{
    CreateNumbers(3);
    TDriverTap tap;
    tap.replacements = {{"select max", "select 42 as n"}};
    EXPECT_EQ(m_db.CountRecords("db..it's"), 42);
    EXPECT_THAT(tap.statements, ElementsAre("select max(\"rows\") as row_total from db..sysindexes "
                                            "where id = object_id('db..it''s') and indid in (0,1)"));

    tap.replacements = {{"select max", "select null as n"}};
    EXPECT_EQ(m_db.CountRecords("numbers"), 3);

    tap.replacements.clear();
    tap.statements.clear();
    EXPECT_EQ(m_db.CountRecords("numbers") + m_db.CountRecords("numbers"), 6);
    EXPECT_THAT(tap.statements, ElementsAre(HasSubstr("sysindexes"), HasSubstr("count"), HasSubstr("count")));
}

TEST_F(Sqlite, HasAUnitForEachStatementThatTheDriverAllows)
{
    TDriverTap tap;
    tap.concurrentStatements = 2;
    Reopen();
    {
        const CDatabaseCv::CLock one(m_db);
        EXPECT_TRUE(m_db.IsAvailable());
        EXPECT_FALSE(m_db.IsAvailable(true));
    }
    const CDatabaseCv::CLock all(m_db, true);
    EXPECT_FALSE(m_db.IsAvailable());
}

TEST(Connection, AClosedOneRefusesStatements)
{
    CDatabaseCv db;
    EXPECT_THROW(db.Open("Driver=SQLite3"), CInvalidArgException);
    EXPECT_FALSE(db.Open("odbc;Driver=No such driver;Pwd=secret"));
    EXPECT_THAT(db.GetConnectError().Str(), AllOf(HasSubstr("No such driver"), Not(HasSubstr("secret"))));
    EXPECT_THROW(db.ExecSQL("select 1"), CDBException);
    EXPECT_FALSE(db.IsAvailable());
}

TEST_P(BothDrivers, APoolHandsOutAFreeConnection)
{
    CreateNumbers(50);
    CDatabasePool pool;
    ASSERT_TRUE(pool.Open(m_connect, 2));
    {
        const CDatabaseCv::CLock busy(*pool[0]);
        EXPECT_EQ(&pool.GetDB(), pool[1]);
        const CDatabaseCv::CLock busyToo(*pool[1], true);
        EXPECT_THAT(&pool.GetExclusiveDB(), AnyOf(pool[0], pool[1]));
        // With none free, the pool draws one from a generator of its own, so the caller's draws stay as they
        // were.
        CorvuMath::TRandom::Get().SetSeed(7);
        EXPECT_THAT(&pool.GetDB(), AnyOf(pool[0], pool[1]));
        EXPECT_EQ(CorvuMath::TRandom::Get().GetSeed(), 7);

        // Two callers that find none free draw at the same time, which the pool's lock around its generator
        // keeps apart (the thread sanitizer's build tells when it does not).
        std::latch start(2);
        std::vector<std::jthread> drawers;
        for (int i = 0; i < 2; ++i) {
            drawers.emplace_back([&] {
                start.arrive_and_wait();
                EXPECT_THAT(&pool.GetDB(), AnyOf(pool[0], pool[1]));
            });
        }
    }

    std::atomic<int> rows = 0;
    std::vector<std::jthread> readers;
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back([&] {
            CRecordsetCv rs;
            rs.LoadTableData(pool, "numbers");
            rows += rs.GetRowCount();
        });
    }
    readers.clear();
    EXPECT_EQ(rows, 8 * 50);

    pool.Close();
    pool.SetDefaultDB("nowhere");
    EXPECT_THROW(pool.Open(m_connect, 2), CDBException);
    EXPECT_FALSE(pool.IsOpen());
    EXPECT_THROW(pool.GetDB(), CInvalidArgException);
}

} // namespace Testing
