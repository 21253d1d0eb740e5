#include "tests/corvu/db/database_fixture.h"

#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/undefined.h"

#include <cfloat>

namespace Testing {

using namespace CorvuDB;
using enum CDatabaseCv::TFieldType;
using namespace testing;

TEST(Column, ReadsTextAsItsTypeAndWritesALiteral)
{
    const struct
    {
        CDatabaseCv::TFieldType type;
        const char* text;
        const char* literal;
    } cases[] = {
        {ftBit, " no", "0"},
        {ftBit, "False", "0"},
        {ftBit, "x", "1"},
        {ftBit, " ", "null"},
        {ftTinyInt, "255", "255"},
        {ftTinyInt, "-1", "null"},
        {ftSmallInt, "-32768", "-32768"},
        {ftSmallInt, "70000", "null"},
        {ftInt, " +12 ", "12"},
        {ftInt, "12abc", "null"},
        {ftInt, "+-1", "null"},
        {ftInt, "2147483648", "null"},
        {ftSmallFloat, "0.5", "0.5"},
        {ftSmallFloat, "1e-25", "1.0000000195414814e-25"},
        {ftSmallFloat, "1e39", "null"},
        {ftFloat, "189", "189"},
        {ftFloat, "1e5", "100000"},
        {ftFloat, "0.3", "0.3"},
        {ftFloat, "1e-25", "1e-25"},
        {ftFloat, "-1e300", "-1e+300"},
        {ftFloat, "inf", "null"},
        {ftDateTime, "2008-03-07T14:05:09.75", "'2008-03-07 14:05:09'"},
        {ftDateTime, "1850-1-2", "'1850-01-02 00:00:00'"},
        {ftDateTime, "2008-02-30", "null"},
        {ftDateTime, "2008-03-07 14", "null"},
        {ftDateTime, "1899-12-30 00:00", "null"},
        {ftAsciiString, "O'Neil", "'O''Neil'"},
        {ftAsciiString, "", "''"},
        {ftUnicodeString, "Grüße 😀", "'Grüße 😀'"},
        {ftBinary, " abc ", "0x0ABC"},
        {ftBinary, "1F2z", "0x1F"},
        {ftBinary, "0x1F", "null"},
    };
    for (const auto& [type, text, literal] : cases) {
        CRecordsetCv rs;
        Fill(rs, {{type, "c"}}, {{}, {}});
        CColumn& column = rs.GetColumnNC(0);
        column.SetString(0, text, false);
        EXPECT_EQ(column.GetFmtString(0), literal) << text;
        column.SetString(1, column.GetString(0), false);
        EXPECT_EQ(column.GetFmtString(1), literal) << text << " read back";
    }
}

TEST(Column, ErrorsNameTheColumnAndLeaveTheCell)
{
    CRecordsetCv rs;
    Fill(rs, {{ftTinyInt, "t"}, {ftInt, "i"}}, {{"7", "8"}});
    CRowNC row(rs, 0);
    const CString query = "select t, i";

    EXPECT_EQ(ThrownText([&] { row.SetString("t", "300", true); }),
              "300 is out of range of tiny int column t in query:\n" + query);
    EXPECT_EQ(ThrownText([&] { row.SetDouble("i", 1, false); }),
              "integer column i does not accept floating point values in query:\n " + query);
    EXPECT_EQ(ThrownText([&] { row.GetBool("i"); }),
              "Cannot convert integer column i into boolean in query:\n" + query);
    EXPECT_EQ(ThrownText([&] { row.SetString("i", "x", true); }),
              "String \"x\" could not be converted into integer column i in query:\n" + query);
    EXPECT_EQ(ThrownText([&] { row.GetStringW("i"); }),
              "CorvuDB::CColumn::GetStringW cannot be applied to integer column i in query:\n" + query);
    EXPECT_EQ(row.GetInt("t"), 7);
    EXPECT_EQ(row.GetDouble("i"), 8);

    EXPECT_THROW(rs.GetColumn(0).GetInt(1), CInvalidArgException);
    EXPECT_THROW(rs.GetColumnNC(0).SetInt(-1, 300, false), CInvalidArgException);
}

TEST(Column, UndefinedValuesAreNullAndNullReadsAsZero)
{
    CRecordsetCv rs;
    Fill(rs, {{ftSmallFloat, "f"}, {ftDateTime, "d"}, {ftBinary, "b"}}, {{"1", "2000-01-01", "01"}});
    CRowNC row(rs, 0);

    row.SetDouble("f", FLT_MAX, true);
    EXPECT_EQ(row.GetDouble("f"), FLT_MAX);
    row.SetDouble("f", CorvuMath::Nan, true);
    row.SetDateTime("d", COleDateTime(2001, 2, 29, 0, 0, 0));
    row.SetBinary("b", {});

    EXPECT_TRUE(row.IsNull("f") && row.IsNull("d") && row.IsNull("b"));
    EXPECT_EQ(row.GetDouble("f"), 0);
    EXPECT_EQ(row.GetDateTime("d"), Corvu::odtZero);
}

TEST(Column, TextIsBareInALiteralOnlyWhenItHasTheTargetsForm)
{
    CRecordsetCv rs;
    Fill(rs, {{ftAsciiString, "text"}, {ftInt, "number"}, {ftBinary, "bytes"}},
         {{"12"}, {"1); drop table t"}});
    const CColumn& text = rs.GetColumn("text");

    EXPECT_EQ(text.GetFmtString(0, &rs.GetColumn("number")), "12");
    EXPECT_EQ(text.GetFmtString(0, &rs.GetColumn("bytes")), "0x12");
    EXPECT_EQ(text.GetFmtString(1, &rs.GetColumn("number")), "'1); drop table t'");
    EXPECT_EQ(text.GetFmtString(1, &rs.GetColumn("bytes")), "'1); drop table t'");
}

TEST(Column, RawTextIsCutToTheBufferAndTellsItsLength)
{
    CRecordsetCv rs;
    Fill(rs, {{ftAsciiString, "a"}, {ftUnicodeString, "w"}}, {{"abcdef", "äöüß"}});
    const CRow row(rs, 0);
    char narrow[4];
    char16_t wide[4];

    EXPECT_EQ(row.GetRawStringA("a", narrow, 4), 6);
    EXPECT_STREQ(narrow, "abc");
    EXPECT_EQ(row.GetRawStringW("w", wide, 4), 4);
    EXPECT_TRUE(CStringW(wide) == u"äöü");
}

} // namespace Testing
