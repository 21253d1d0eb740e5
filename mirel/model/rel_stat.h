#pragma once

#include "mirel/model/basic_types.h"

class CArchive;
class TTokenSet;

/// When a machine becomes available, and its setup status then. A workcenter holds the defaults for its
/// machines.
struct TRelStat
{
    int m_release = 0;
    char m_status = kDefaultStatus;

    void WriteRelStat(CArchive& archive, int indent) const;
    void ReadRelStat(const TTokenSet& record, const TRelStat& defaults);
};
