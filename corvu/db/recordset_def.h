#pragma once

#include "corvu/db/database_cv.h"
#include "platform/array.h"

namespace CorvuDB {

class CDatabasePool;
class CRecordsetCv;

/// The types and names of a recordset's columns, in order. Case counts in the names.
class CRecordsetDef
{
public:
    struct TColDef
    {
        bool operator==(const TColDef&) const = default;

        CDatabaseCv::TFieldType m_type = CDatabaseCv::ftBit;
        CString m_name;
    };

    CRecordsetDef() = default;
    explicit CRecordsetDef(const CRecordsetCv& recordset);
    /// The listed fields of a table; without a list, all of them.
    CRecordsetDef(CDatabaseCv& database, const char* table, const char* fields = nullptr);
    CRecordsetDef(CDatabasePool& pool, const char* table, const char* fields = nullptr);

    int GetColumnCount() const { return m_columns.GetSize(); }
    bool IsEmpty() const { return m_columns.IsEmpty(); }
    CDatabaseCv::TFieldType GetColumnType(int index) const { return m_columns[index].m_type; }
    const CString& GetColumnName(int index) const { return m_columns[index].m_name; }
    /// The column's index, or -1.
    int FindColumn(const char* name) const;

    /// A bad or duplicate name throws CExcMessage. An index past the end adds empty entries first.
    void InsertColumn(int index, CDatabaseCv::TFieldType type, const char* name);
    void AddColumn(CDatabaseCv::TFieldType type, const char* name)
    {
        InsertColumn(GetColumnCount(), type, name);
    }
    void DeleteColumn(int index) { m_columns.RemoveAt(index); }

    bool operator==(const CRecordsetDef&) const = default;

private:
    void TakeColumns(const CRecordsetCv& recordset);

    CArray<TColDef> m_columns;
};

} // namespace CorvuDB
