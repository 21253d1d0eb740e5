#include "tests/corvu/db/database_fixture.h"

#include "tests/corvu/db/driver_tap.h"

namespace Testing {

using namespace CorvuDB;
using enum CDatabaseCv::TFieldType;
using namespace testing;

using enum CRecordsetCv::TBulkInsertMethod;

TEST_P(BothDrivers, InsertsEveryValueUnchanged)
{
    // Neither may be cut on its way in: a text longer than four bytes for each of the 8190 characters that
    // PostgreSQL declares for text, and a number whose shortest text has 25 characters.
    const CString longText('x', 40000);
    Fill(m_rs,
         {{ftInt, "order"},
          {ftAsciiString, "My Col"},
          {ftUnicodeString, "wide"},
          {ftBinary, "bytes"},
          {ftDateTime, "at"},
          {ftFloat, "tiny"},
          {ftBit, "flag"},
          {ftAsciiString, "long"},
          {ftFloat, "digits"},
          {ftInt, "not in the table"}},
         {{"1", "O'Neil \\ ?; {d", "Grüße 😀", "0100FF", "2008-03-07 14:05:09", "1e-25", "1", longText,
           "-1.2345678901234567e-06"},
          {"2"},
          {"3", "ab", "c", "02", nullptr, nullptr, "0", "y"}});
    m_rs.SetRecordsetParam({.m_bulkRows = 2});
    m_db.ExecSQL(
        CString("create table t (\"order\" integer, \"My Col\" varchar(20), wide varchar(7), at timestamp, "
                "tiny double precision, long text, digits varchar(30), ") +
        (IsPostgres() ? "bytes bytea, flag boolean)" : "bytes blob, flag bit)"));
    const std::string bytes = IsPostgres() ? "upper(encode(bytes, 'hex'))" : "hex(bytes)";
    const std::string flag = "cast(flag as integer)";

    for (const auto method : IsPostgres() ? std::vector{bimSQL, bimODBC} : std::vector{bimBest}) {
        SCOPED_TRACE(method);
        m_db.Truncate("t");
        m_rs.BulkInsert(m_db, "t", method);

        const auto value = [&](const std::string& field, int order) {
            return Ask("select " + field + " from t where \"order\" = " + std::to_string(order));
        };
        EXPECT_EQ(value("\"My Col\" || '|' || wide || '|' || length(wide)", 1), "O'Neil \\ ?; {d|Grüße 😀|7");
        EXPECT_EQ(value(bytes + " || '|' || at || '|' || " + flag, 1), "0100FF|2008-03-07 14:05:09|1");
        EXPECT_EQ(value("cast(tiny = 1e-25 as integer)", 1), "1");
        EXPECT_EQ(value("length(long)", 1), "40000");
        const std::string digits = value("digits", 1);
        EXPECT_NEAR(std::stod(digits) / -1.2345678901234567e-06, 1, 1e-14);
        if (IsPostgres()) {
            EXPECT_EQ(digits, "-0.0000012345678901234567");
        }
        for (const char* field : {"\"My Col\"", "wide", "bytes", "at", "tiny", "long"})
            EXPECT_EQ(value(field, 2), "null") << field;
        EXPECT_EQ(value("\"My Col\" || wide || long || " + bytes + " || " + flag, 3), "abcy020");
    }
}

TEST_P(BothDrivers, StatementsLeaveTheConversionOfTextsToTheServer)
{
    // A number goes into a bit column as a text too, since PostgreSQL takes no number for a boolean.
    const CString bit = IsPostgres() ? "boolean" : "bit";
    m_db.ExecSQL("create table t (d timestamp, i integer, f " + bit + ", e varchar(9) not null, g " + bit +
                 ")");
    Fill(m_rs,
         {{ftAsciiString, "d"},
          {ftUnicodeString, "i"},
          {ftAsciiString, "f"},
          {ftAsciiString, "e"},
          {ftInt, "g"}},
         {{"2008-03-07 14:05:09", "12", "1", "", "1"}});
    // The insert holds the connection's one unit while its statements run.
    RequireFinished(CorvuThread::CThread::Start([&] { m_rs.BulkInsert(m_db, "t", bimSQL); }),
                    "An insert by statements");
    EXPECT_EQ(Ask("select d || '|' || (i + 1) || '|' || cast(f as integer) || '|' || length(e) || '|' || "
                  "cast(g as integer) from t"),
              "2008-03-07 14:05:09|13|1|0|1");
}

TEST_F(Postgres, DataCannotEndItsLiteralWhereABackslashEscapes)
{
    // A derived column may write its dates in a form of its own.
    struct CDatesAsText : CRecordsetCv
    {
        struct CDateAsText : CColumn
        {
            CDateAsText(CRecordsetCv* owner, const char* text) : CColumn(owner), text(text) {}
            CString GetString(int row) const override
            {
                return IsDate() ? CString(text) : CColumn::GetString(row);
            }
            const char* text;
        };
        explicit CDatesAsText(const char* text) : text(text) {}
        std::unique_ptr<CColumn> CreateColumn() override { return std::make_unique<CDateAsText>(this, text); }
        const char* text;
    };

    // Each text would close its literal there, and the rest of the statement would drop the table.
    const struct
    {
        CDatabaseCv::TFieldType source;
        const char* column;
        const char* text;
    } cases[] = {
        {ftAsciiString, "varchar(40)", "\\'); drop table victim; --"},
        {ftUnicodeString, "varchar(40)", "\\'); drop table victim; --"},
        {ftAsciiString, "boolean", "\\' is not null); drop table victim; --"},
        {ftDateTime, "varchar(40)", "\\'); drop table victim; --"},
    };
    m_db.ExecSQL("set standard_conforming_strings = off");
    for (const auto& [source, column, text] : cases) {
        SCOPED_TRACE(testing::Message() << "source type " << source << " into " << column);
        CDatesAsText rs(text);
        Fill(rs, {{source, "v"}}, {{source == ftDateTime ? "2008-03-07" : text}});
        m_db.ExecSQL("create table if not exists victim (n integer); drop table if exists t");
        m_db.ExecSQL(CString("create table t (v ") + column + ")");

        const CString failure = ThrownText([&] { rs.BulkInsert(m_db, "t", bimSQL); });
        EXPECT_EQ(Ask("select count(*) from pg_tables where tablename = 'victim'"), "1");
        if (CString(column) == "boolean")
            EXPECT_THAT(failure.Str(), HasSubstr("invalid input syntax for type boolean"));
        else
            EXPECT_EQ(failure.Str() + Ask("select v from t"), text);
    }
}

TEST_P(BothDrivers, RefusesATextThatWouldBeCutAtAZero)
{
    // Neither driver delivers such a text, but others do.
    struct CRawRecordset : CRecordsetCv
    {
        struct CRawColumn : CColumn
        {
            explicit CRawColumn(CRecordsetCv* owner) : CColumn(owner) {}
            using CColumn::SetSData;
        };
        std::unique_ptr<CColumn> CreateColumn() override { return std::make_unique<CRawColumn>(this); }
    } rs;
    Fill(rs, {{ftAsciiString, "v"}}, {{"whole"}, {}});
    static_cast<CRawRecordset::CRawColumn&>(rs.GetColumnNC(0)).SetSData(1, "a\0b", 3, false);
    EXPECT_EQ(rs.GetColumn(0).GetFmtString(1), CString("'a\0b'", 5));

    m_db.ExecSQL("create table t (v varchar(9))");
    for (const auto method : {bimSQL, bimBest}) {
        EXPECT_THAT(ThrownText([&] { rs.BulkInsert(m_db, "t", method); }).Str(),
                    StartsWith("String \"a?b\" could not be converted into ascii string column v"));
    }
    EXPECT_EQ(Ask("select count(*) from t"), "0");
}

TEST_F(Postgres, ColumnsWithoutASourceGetNullOrTheTypesDefault)
{
    m_db.ExecSQL(
        "create table t (n integer, b bytea, u uuid, i integer not null default 5, s varchar(3) not null, "
        "d timestamp not null, nb bytea not null, f boolean)");
    FillNumbers(m_rs, 2500);
    TProgressLog progress;
    m_rs.SetDialog(&progress);
    m_rs.BulkInsert(m_db, "t", bimBest);
    EXPECT_THAT(progress.clicks, ElementsAre(1024, 1024, 452));

    m_rs.DeleteRow(1, 2500);
    m_rs.BulkInsert(m_db, "t", bimSQL);
    EXPECT_EQ(
        Ask("select count(*) || ' ' || sum(n) from t where b is null and u is null and i = 0 and s = '' and "
            "d = '1900-01-01' and nb = decode('00', 'hex') and not f"),
        "2501 3126251");
}

TEST_F(Postgres, AFailedBlockEndsABulkAdd)
{
    m_db.ExecSQL("create table t (n integer primary key)");
    FillNumbers(m_rs, 2500);
    CRowNC(m_rs, 1500).SetInt(0, 1, true);
    EXPECT_THAT(ThrownText([&] { m_rs.BulkInsert(m_db, "t", bimODBC); }).Str(),
                AllOf(StartsWith("SQL Error: "), HasSubstr("duplicate key")));
    EXPECT_EQ(Ask("select count(*) from t"), "1024");

    m_db.Truncate("t");
    m_rs.DeleteRow(10, 2500);
    TDriverTap tap;
    tap.failedRow = 3;
    EXPECT_EQ(ThrownText([&] { m_rs.BulkInsert(m_db, "t", bimODBC); }), "Some rows were not inserted into t");
}

TEST_F(Postgres, BulkAddConvertsToTheTablesTypes)
{
    m_db.ExecSQL("create table t (s smallint, d timestamp, b bytea, f real, v varchar(4), u uuid)");
    Fill(m_rs,
         {{ftAsciiString, "s"},
          {ftUnicodeString, "d"},
          {ftAsciiString, "b"},
          {ftInt, "f"},
          {ftBinary, "v"},
          {ftUnicodeString, "u"}},
         {{"12", "1950-06-01 08:00", "abc", "3", "01FF", "00000000-0000-0000-0000-00000000002a"},
          {"70000", "soon"}});
    m_rs.BulkInsert(m_db, "t", bimODBC);
    EXPECT_EQ(Ask("select string_agg(t::text, ' ' order by s) from t"),
              R"((12,"1950-06-01 08:00:00","\\x0abc",3,01FF,00000000-0000-0000-0000-00000000002a) (,,,,,))");

    const auto failure = [&] { return ThrownText([&] { m_rs.BulkInsert(m_db, "t", bimODBC); }).Str(); };
    CRowNC(m_rs, 0).SetString("v", "010203", true);
    EXPECT_THAT(failure(), HasSubstr("too long"));
    m_rs.SetRecordsetParam({.m_strictConversion = true});
    EXPECT_THAT(failure(), StartsWith("70000 is out of range of small int column s"));

    m_rs.Close();
    Fill(m_rs, {{ftInt, "d"}}, {{"1"}});
    EXPECT_THAT(failure(), StartsWith("date/time column d does not accept integer values"));

    CString columns = "n integer";
    for (int number = 2; number <= 255; ++number)
        columns += ", c" + std::to_string(number) + " integer";
    m_db.ExecSQL("drop table t; create table t (" + columns + ")");
    EXPECT_EQ(failure(), "Too many columns for an ODBC insert operation");
}

TEST_F(Sqlite, RefusesAMethodThatItLacksUnlessThereAreNoRows)
{
    FillNumbers(m_rs, 0);
    m_rs.BulkInsert(m_db, "nowhere", bimODBC);

    m_rs.AddRow();
    EXPECT_EQ(ThrownText([&] { m_rs.BulkInsert(m_db, "nowhere", bimODBC); }),
              "ODBC Bulk Add is not supported");
    EXPECT_EQ(ThrownText([&] { m_rs.BulkInsert(m_db, "nowhere", bimBCP); }), "BCP is not supported");
}

} // namespace Testing
