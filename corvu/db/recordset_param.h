#pragma once

#include "corvu/foundation/text/tri_state.h"

namespace CorvuDB {

/// The options of a recordset. A new object has all of them unset.
struct TRecordsetParam
{
    void Default();
    /// Takes over the options that are set in the other; a field size is raised to at least 16.
    void Change(const TRecordsetParam& other);

    Corvu::T3State m_smartRows = Corvu::t3Undef; ///< row views follow their rows when rows are deleted
    Corvu::T3State m_strictConversion =
        Corvu::t3Undef;         ///< an insert refuses a value that would otherwise become null
    int m_bulkRows = 0;         ///< the rows of a fetched or inserted block
    int m_maxFieldSize = 0;     ///< the bytes at which a fetched text or binary value is cut
    int m_maxLongFieldSize = 0; ///< the same for the long types
};

// The options with which every recordset starts. Change them only while no other thread makes a recordset.
const TRecordsetParam& GetDefaultRecordsetParam();
void SetDefaultRecordsetParam(const TRecordsetParam& param);
void EnableDefaultSmartRows(bool on);
void SetDefaultBulkRows(int rows);

} // namespace CorvuDB
