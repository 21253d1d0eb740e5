#include "tests/corvu/db/database_fixture.h"

#include "corvu/db/cluster_set.h"
#include "corvu/db/query_text.h"

#include <sql.h>

#include <optional>

namespace Testing {

using namespace CorvuDB;
using enum CDatabaseCv::TFieldType;
using namespace testing;

TEST(RecordsetParam, ChangeTakesOnlyWhatIsSet)
{
    TRecordsetParam param = GetDefaultRecordsetParam();
    param.Change({.m_strictConversion = true, .m_maxFieldSize = 5, .m_maxLongFieldSize = -1});

    EXPECT_TRUE(param.m_smartRows && param.m_strictConversion);
    EXPECT_EQ(param.m_bulkRows, 1024);
    EXPECT_EQ(param.m_maxFieldSize, 16);
    EXPECT_EQ(param.m_maxLongFieldSize, 4096);

    SetDefaultBulkRows(1);
    EXPECT_EQ(CRecordsetCv().GetRecordsetParam().m_bulkRows, 1);
    SetDefaultBulkRows(1024);
}

TEST(RecordsetDef, RefusesBadNamesAndComparesInOrder)
{
    CRecordsetDef definition;
    definition.AddColumn(ftInt, "a");
    definition.InsertColumn(0, ftBinary, "A");
    EXPECT_EQ(ThrownText([&] { definition.AddColumn(ftBit, "a"); }), "Duplicate column name a");
    EXPECT_EQ(ThrownText([&] { definition.AddColumn(ftBit, "f(x)"); }), "Bad field name \"f(x)\"");

    CRecordsetCv rs;
    EXPECT_EQ(ThrownText([&] { rs.Build({}); }), "Empty Recordset Definition");
    rs.Build(definition);
    EXPECT_EQ(ThrownText([&] { rs.Build(definition); }), "Recordset was already open");
    EXPECT_TRUE(CRecordsetDef(rs) == definition);

    definition.DeleteColumn(0);
    definition.AddColumn(ftBinary, "A");
    EXPECT_FALSE(CRecordsetDef(rs) == definition);
}

TEST(QueryText, TopGoesWhereTheServerWantsIt)
{
    EXPECT_EQ(CreateQuery("t", "a, b", "x = 1", "a"), "select a, b from t where x = 1 order by a");

    const std::pair<const char*, const char*> limited[] = {
        {" SELECT a from t", "select  top 5 a from t"},
        {"select top 10 a from t", "select  top 5 a from t"},
        {"select Distinct top 10 a from t", "select distinct top 5 a from t"},
        {"select topic, allowed from t", "select  top 5 topic, allowed from t"},
        {"select* from t", "select  top 5 * from t"},
    };
    for (const auto& [query, sent] : limited)
        EXPECT_EQ(ApplyTopClause(query, 5), sent);
    for (const char* query :
         {"select top 5 a from t", "select top 10 percent a from t", "selected", "exec p"})
        EXPECT_EQ(ApplyTopClause(query, 5), query);
    EXPECT_THROW(ApplyTopClause("select top (3) a from t", 5), Corvu::CExcMessage);
}

TEST(Recordset, FieldsFindTheirColumnWheneverTheyWereMade)
{
    const TDBField early("early");
    CRecordsetCv rs;
    Fill(rs, {{ftInt, "late"}, {ftInt, "early"}, {ftInt, "unnumbered"}}, {{"1", "2", "3"}});
    const TDBField late("late");
    for (int i = 0; i < TDBField::kMaxFields; ++i)
        TDBField(std::to_string(i).c_str());
    const TDBField unnumbered("unnumbered");

    EXPECT_EQ(TDBField("early").GetID(), early.GetID());
    EXPECT_EQ(unnumbered.GetID(), TDBField::kNoID);
    const CRow row(rs, 0);
    EXPECT_THAT((std::vector{row.GetInt(late), row.GetInt(early), row.GetInt(unnumbered)}),
                ElementsAre(1, 2, 3));

    rs.Close();
    Fill(rs, {{ftInt, "a"}, {ftInt, "Early"}});
    EXPECT_FALSE(rs.ColumnExists(early));
    EXPECT_THROW(rs.GetColumn(early), CInvalidArgException);
}

TEST(Recordset, GrowsByDoublingAndReusesDeletedRowsAsNull)
{
    CRecordsetCv rs;
    FillNumbers(rs, 17);
    EXPECT_EQ(rs.GetCapacity(), 32);

    EXPECT_THROW(rs.DeleteRow(-1, 3), CInvalidArgException);
    rs.DeleteRow(17, 1);
    rs.DeleteRow(4, 100);
    rs.DeleteRow(1, 2);
    const int added = rs.AddRow();
    EXPECT_EQ(rs.ToString(), "   n\r\n   1\r\n   4\r\nnull\r\n");
    EXPECT_EQ(rs.GetColumn(0).GetInt(added), 0);

    rs.DeleteAllRows();
    EXPECT_EQ(rs.AddRow(100), 0);
    EXPECT_EQ(rs.GetCapacity(), 100);
}

TEST(Recordset, CopiesTheListedColumnsAndOutlivesItsSource)
{
    CRecordsetCv copy, none;
    {
        CRecordsetCv source;
        Fill(source, {{ftInt, "a"}, {ftUnicodeString, "b"}, {ftInt, "c"}},
             {{"1", "ä"}, {"22", nullptr}, {nullptr, ""}, {"4", "cut"}});
        copy.Copy(source, 3, " b ,a,,zz,a");
        none.Copy(source, 3, "zz");
    }
    EXPECT_EQ(copy.ToString(), "   b    a\r\n 'ä'    1\r\nnull   22\r\n  '' null\r\n");
    EXPECT_TRUE(copy.GetColumn("a").IsNullable());
    EXPECT_EQ(copy.GetCapacity(), 16);
    EXPECT_EQ(none.GetRowCount(), 0);
}

TEST(Row, ViewsAndTheirCopiesFollowTheirRows)
{
    std::optional<CRecordsetCv> rs(std::in_place);
    FillNumbers(*rs, 6);
    const std::vector<CRow> views = {{*rs, 1}, {*rs, 3}, {*rs, 5}, {*rs, 99}};
    CRow assigned(*rs, 0);
    assigned = views[2];

    rs->DeleteRow(2, 2);
    EXPECT_EQ(views[0].GetRowIndex(), 1);
    EXPECT_FALSE(views[1].IsValid());
    EXPECT_THROW(views[1].GetInt(0), CInvalidArgException);
    EXPECT_EQ(views[2].GetRowIndex(), 3);
    EXPECT_EQ(assigned.GetInt("n"), 6);

    CRowNC killer(*rs, 0);
    killer.Kill();
    EXPECT_FALSE(killer.IsValid());
    EXPECT_EQ(views[0].GetRowIndex(), 0);

    rs.reset();
    EXPECT_THAT(views, Each(Property(&CRow::IsValid, false)));
}

TEST(Row, WithoutSmartRowsAViewKeepsItsIndex)
{
    auto rs = std::make_unique<CRecordsetCv>();
    FillNumbers(*rs, 3);
    auto attached = std::make_unique<CRow>(*rs, 2);
    rs->SetRecordsetParam({.m_smartRows = false});
    attached.reset();

    CRowNC view(*rs, 0);
    view.Kill();
    EXPECT_EQ(view.GetInt(0), 2);
    rs.reset();
}

TEST(Row, AColumnAddedLaterIsNullByIndexOnly)
{
    CRecordsetCv rs;
    FillNumbers(rs, 1);
    CRowNC view(rs, 0);
    rs.AddColumn("later", SQL_INTEGER, true);
    view.SetInt(1, 5, true);

    EXPECT_EQ(view.GetFmtString(1), "null");
    EXPECT_EQ(view.GetInt("later"), 5);
    view.SetStringNull("later", "", true);
    EXPECT_TRUE(view.IsNull("later"));
    EXPECT_THROW(view.GetInt(-1), CInvalidArgException);
    EXPECT_THROW(view.GetInt("missing"), CInvalidArgException);
}

TEST_F(Sqlite, ClustersThePairsOfAQuery)
{
    m_db.ExecSQL("create table pairs (a varchar(5), b varchar(5))");
    m_db.ExecSQL("insert into pairs values ('a', 'b'), ('c', 'd'), ('d', 'b'), ('B', 'a'), ('x', 'x')");
    m_rs.LoadTableData(m_db, "pairs");
    CorvuMath::TClusterSet clusters;
    clusters.ReadRs(m_rs);
    EXPECT_EQ(clusters.GetElementCount(), 6);
    EXPECT_EQ(clusters.GetClusterCount(), 2);

    CRecordsetCv result;
    Fill(result, {{ftAsciiString, "item"}, {ftUnicodeString, "cluster"}});
    clusters.GetResults(result);
    std::vector<CString> names;
    for (int row = 0; row < result.GetRowCount(); ++row)
        names.push_back(result.GetColumn(0).GetString(row) + result.GetColumn(1).GetString(row));
    EXPECT_THAT(names, UnorderedElementsAre("aB", "bB", "cB", "dB", "BB", "xx"));

    CRecordsetCv oneColumn;
    FillNumbers(oneColumn, 2);
    EXPECT_THROW(clusters.ReadRs(oneColumn), CInvalidArgException);
}

} // namespace Testing
