#include "corvu/db/recordset_param.h"

#include <algorithm>

namespace CorvuDB {

namespace {

constexpr int kSmallestFieldSize = 16;

TRecordsetParam& Defaults()
{
    static TRecordsetParam defaults = [] {
        TRecordsetParam param;
        param.Default();
        return param;
    }();
    return defaults;
}

} // namespace

void TRecordsetParam::Default()
{
    m_smartRows = true;
    m_strictConversion = false;
    m_bulkRows = 1024;
    m_maxFieldSize = 1024;
    m_maxLongFieldSize = 4096;
}

void TRecordsetParam::Change(const TRecordsetParam& other)
{
    if (other.m_smartRows != Corvu::t3Undef)
        m_smartRows = other.m_smartRows;
    if (other.m_strictConversion != Corvu::t3Undef)
        m_strictConversion = other.m_strictConversion;
    if (other.m_bulkRows > 0)
        m_bulkRows = other.m_bulkRows;
    if (other.m_maxFieldSize > 0)
        m_maxFieldSize = std::max(other.m_maxFieldSize, kSmallestFieldSize);
    if (other.m_maxLongFieldSize > 0)
        m_maxLongFieldSize = std::max(other.m_maxLongFieldSize, kSmallestFieldSize);
}

const TRecordsetParam& GetDefaultRecordsetParam()
{
    return Defaults();
}

void SetDefaultRecordsetParam(const TRecordsetParam& param)
{
    Defaults().Change(param);
}

void EnableDefaultSmartRows(bool on)
{
    SetDefaultRecordsetParam({.m_smartRows = on});
}

void SetDefaultBulkRows(int rows)
{
    SetDefaultRecordsetParam({.m_bulkRows = rows});
}

} // namespace CorvuDB
