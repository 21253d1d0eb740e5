#include "corvu/db/cluster_set.h"

#include "corvu/db/row.h"

namespace CorvuMath {

using namespace CorvuDB;

namespace {

void RequireTwoColumns(const CRecordsetCv& recordset)
{
    if (recordset.GetColumnCount() < 2)
        AfxThrowInvalidArgException();
}

} // namespace

TClusterSet::TClusterPlace TClusterSet::ClusterOf(const char* item)
{
    if (const TClusterPlace* known = m_clusterOf.Find(item))
        return *known;
    const TClusterPlace cluster = m_clusters.insert(m_clusters.end(), {item, {item}});
    m_clusterOf.SetAt(item, cluster);
    return cluster;
}

void TClusterSet::AddPair(const char* first, const char* second)
{
    TClusterPlace larger = ClusterOf(first);
    TClusterPlace smaller = ClusterOf(second);
    if (larger == smaller)
        return;
    // An item moves only into a cluster at least as large as its own, so it moves at most log n times.
    if (larger->members.size() < smaller->members.size())
        std::swap(larger, smaller);

    if (smaller->name < larger->name)
        larger->name = smaller->name;
    for (CString& member : smaller->members) {
        m_clusterOf.SetAt(member, larger);
        larger->members.push_back(std::move(member));
    }
    m_clusters.erase(smaller);
}

void TClusterSet::ReadRs(const CRecordsetCv& recordset)
{
    RequireTwoColumns(recordset);
    for (int index = 0; index < recordset.GetRowCount(); ++index) {
        const CRow row(recordset, index);
        AddPair(row.GetString(0), row.GetString(1));
        recordset.ReportProgress(1);
    }
}

void TClusterSet::GetResults(CArray<TPair>& pairs) const
{
    for (const auto& [item, cluster] : m_clusterOf)
        pairs.Add({item, cluster->name});
}

void TClusterSet::GetResults(CRecordsetCv& recordset) const
{
    RequireTwoColumns(recordset);
    for (const auto& [item, cluster] : m_clusterOf) {
        CRowNC row(recordset, CRowNC::kNewRow);
        row.SetString(0, item, true);
        row.SetString(1, cluster->name, true);
        recordset.ReportProgress(1);
    }
}

} // namespace CorvuMath
