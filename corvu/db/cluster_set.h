#pragma once

#include "corvu/foundation/containers/smart_map.h"
#include "platform/array.h"

#include <list>
#include <vector>

namespace CorvuDB {
class CRecordsetCv;
}

namespace CorvuMath {

/// Groups items that pairs connect, directly or through others. A cluster bears the name of its least item in
/// byte order. Case counts.
class TClusterSet
{
public:
    struct TPair
    {
        CString m_item;
        CString m_cluster;
    };

    TClusterSet() = default;
    TClusterSet(const TClusterSet&) = delete;
    TClusterSet& operator=(const TClusterSet&) = delete;

    void AddPair(const char* first, const char* second);
    /// Adds the texts of the first two columns of every row. Fewer columns are an invalid argument.
    void ReadRs(const CorvuDB::CRecordsetCv& recordset);

    /// Appends every item with the name of its cluster, in no particular order.
    void GetResults(CArray<TPair>& pairs) const;
    /// The same, as rows of a recordset whose first two columns take text.
    void GetResults(CorvuDB::CRecordsetCv& recordset) const;

    int GetElementCount() const { return m_clusterOf.GetCount(); }
    int GetClusterCount() const { return static_cast<int>(m_clusters.size()); }

private:
    struct TCluster
    {
        CString name;
        std::vector<CString> members;
    };
    using TClusterPlace = std::list<TCluster>::iterator;

    /// A new item gets a cluster of its own.
    TClusterPlace ClusterOf(const char* item);

    std::list<TCluster> m_clusters;
    Corvu::CSmartMap<CString, const char*, TClusterPlace, TClusterPlace> m_clusterOf;
};

} // namespace CorvuMath
