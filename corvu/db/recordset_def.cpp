#include "corvu/db/recordset_def.h"

#include "corvu/db/database_pool.h"
#include "corvu/db/recordset.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/db_texts.h"

namespace CorvuDB {

CRecordsetDef::CRecordsetDef(const CRecordsetCv& recordset)
{
    TakeColumns(recordset);
}

CRecordsetDef::CRecordsetDef(CDatabaseCv& database, const char* table, const char* fields)
{
    CRecordsetCv recordset;
    recordset.LoadTableDef(database, table, fields);
    TakeColumns(recordset);
}

CRecordsetDef::CRecordsetDef(CDatabasePool& pool, const char* table, const char* fields)
    : CRecordsetDef(pool.GetDB(), table, fields)
{}

void CRecordsetDef::TakeColumns(const CRecordsetCv& recordset)
{
    for (int index = 0; index < recordset.GetColumnCount(); ++index)
        m_columns.Add({recordset.GetColumnType(index), recordset.GetColumnName(index)});
}

int CRecordsetDef::FindColumn(const char* name) const
{
    int index = m_columns.GetUpperBound();
    while (index >= 0 && GetColumnName(index) != name)
        --index;
    return index;
}

void CRecordsetDef::InsertColumn(int index, CDatabaseCv::TFieldType type, const char* name)
{
    CDatabaseCv::CheckFieldName(name);
    if (FindColumn(name) >= 0)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_DUPLICATE_COLUMN, name);
    m_columns.InsertAt(index, {type, name});
}

} // namespace CorvuDB
