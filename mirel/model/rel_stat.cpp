#include "mirel/model/rel_stat.h"

#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

void TRelStat::WriteRelStat(CArchive& archive, int indent) const
{
    const char status[] = {m_status, '\0'};
    WriteRecordInt(archive, indent, kKeyRelease, m_release);
    WriteRecordLine(archive, indent, kKeyStatus, status);
}

void TRelStat::ReadRelStat(const TTokenSet& record, const TRelStat& defaults)
{
    m_release = record.ReadRelease(defaults.m_release);
    m_status = record.ReadStatus(defaults.m_status);
}
