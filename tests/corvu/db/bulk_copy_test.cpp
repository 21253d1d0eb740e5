#include "tests/corvu/db/database_fixture.h"

#include "tests/corvu/db/bcp_stand_in.h"
#include "tests/corvu/db/driver_tap.h"

#include "corvu/db/bcp_library.h"
#include "platform/shared_library.h"

namespace Testing {

using namespace CorvuDB;
using enum CDatabaseCv::TFieldType;
using namespace testing;

namespace {

/// Loads a stand-in by its path; from then on the loader gives it to whoever asks for its name.
struct TStandIn : TSharedLibrary
{
    explicit TStandIn(const CString& variant)
        : TSharedLibrary(ORVIK_BCP_STAND_INS "/" + variant + "/" + TBcpLibrary::kFileName)
    {
        EXPECT_TRUE(Find("bcp_journal", journal));
    }
    ~TStandIn() { TBcpLibrary::Unload(); }

    TBcpJournal* journal = nullptr;
};

struct BulkCopy : Postgres
{
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Postgres::SetUp());
        m_tap.bulkCopy = true;
        ASSERT_TRUE(m_db.EnableBcp());
        EXPECT_FALSE(m_db.IsBcpSupported());
        Reopen();
    }

    TDriverTap m_tap;
    TStandIn m_standIn{"complete"};
    TBcpJournal& m_journal = *m_standIn.journal;
};

} // namespace

TEST_F(Sqlite, BulkCopyNeedsTheWholeLibraryAndADriverThatSwitchesItOn)
{
    EXPECT_FALSE(m_db.EnableBcp());
    {
        const TStandIn incomplete("incomplete");
        EXPECT_FALSE(m_db.EnableBcp());
    }
    const TStandIn complete("complete");
    EXPECT_TRUE(m_db.EnableBcp());
    Reopen();
    EXPECT_FALSE(m_db.IsBcpSupported());
}

TEST_F(BulkCopy, SendsEachTypeInItsWireFormAndCommitsInBatches)
{
    m_db.ExecSQL(
        "create table t (n integer, at timestamp, early timestamp, s smallint, f real, d double precision, "
        "flag boolean, a varchar(9), u uuid, b bytea, absent integer, needed timestamp not null)");
    Fill(m_rs,
         {{ftInt, "n"},
          {ftDateTime, "at"},
          {ftDateTime, "early"},
          {ftInt, "s"},
          {ftFloat, "f"},
          {ftFloat, "d"},
          {ftBit, "flag"},
          {ftUnicodeString, "a"},
          {ftBinary, "b"}},
         {{"1", "1900-01-02 12:00", "1899-12-31 23:59:59", "-2", "0.5", "0.25", "1", "äb", "0100FF"}});
    for (int n = 2; n <= 2500; ++n)
        CRowNC(m_rs, CRowNC::kNewRow).SetInt("n", n, true);
    m_rs.BulkInsert(m_db, "t", CRecordsetCv::bimBest);

    EXPECT_THAT(m_journal.commits, ElementsAre("batch 1024", "batch 1024", "done 452"));
    EXPECT_THAT(m_journal.firstRow, ElementsAre("56/4/1", "61/8/1+12960000", "61/8/-1+25919700", "52/2/-2",
                                                "59/4/0.5", "62/8/0.25", "48/1/1", "39/3/äb", "231/-1/",
                                                "37/3/0100ff", "56/-1/", "61/8/0+0"));
    EXPECT_EQ(Ask("select sum(n) || ' ' || count(at) || ' ' || max(at) from t"),
              "3126250 1 1900-01-02 12:00:00");
}

TEST_F(BulkCopy, AFailureStillEndsTheCopy)
{
    m_db.ExecSQL("create table t (n integer)");
    FillNumbers(m_rs, 5);
    m_rs.SetRecordsetParam({.m_bulkRows = 3});
    const auto failure = [&](int shortCommit, int failingRow) {
        m_journal = {shortCommit, failingRow, {}, {}};
        return ThrownText([&] { m_rs.BulkInsert(m_db, "t", CRecordsetCv::bimBCP); }).Str();
    };

    EXPECT_EQ(failure(0, -1), "Some rows were not inserted into t");
    EXPECT_THAT(m_journal.commits, ElementsAre("batch 3", "done 0"));
    EXPECT_EQ(failure(1, -1), "Some rows were not inserted into t");
    EXPECT_THAT(m_journal.commits, ElementsAre("batch 3", "done 2"));

    m_tap.diagnostics = {"Row refused"};
    EXPECT_EQ(failure(-1, 1), "SQL Error: Row refused");
    EXPECT_THAT(m_journal.commits, ElementsAre("done 1"));
}

} // namespace Testing
