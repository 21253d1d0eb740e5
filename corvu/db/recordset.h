#pragma once

#include "corvu/db/column.h"
#include "corvu/db/db_field.h"
#include "corvu/db/recordset_param.h"
#include "corvu/foundation/containers/smart_map.h"

#include <climits>
#include <memory>
#include <unordered_set>
#include <vector>

namespace CorvuPrivate {
class TSQLStatement;
}

namespace CorvuDB {

class CDatabasePool;
class CRecordsetDef;
class CRow;

/// A table in memory, stored column by column: the whole result of a query, a copy, or rows built by hand.
/// It belongs to one thread at a time. Case counts in column names; a column that does not exist throws
/// CInvalidArgException. Open, Build and Copy refuse a recordset that has columns.
class CRecordsetCv
{
public:
    enum TBulkInsertMethod {
        bimSQL,  ///< an insert statement for each row
        bimODBC, ///< bulk add, a block of rows at a time
        bimBCP,  ///< bulk copy, committed in batches
        bimBest  ///< the last of these that the connection supports
    };

    static constexpr int kAllRows = INT_MAX;

    CRecordsetCv() = default;
    virtual ~CRecordsetCv();
    CRecordsetCv(const CRecordsetCv&) = delete;
    CRecordsetCv& operator=(const CRecordsetCv&) = delete;

    const TRecordsetParam& GetRecordsetParam() const { return m_options; }
    void SetRecordsetParam(const TRecordsetParam& param) { m_options.Change(param); }
    /// The dialog, which may be null, gets the server's messages and a click for each row.
    void SetDialog(Corvu::TProgress* dialog) { m_dialog = dialog; }
    Corvu::TProgress* GetDialog() const { return m_dialog; }
    /// Tells the dialog, if there is one, of so many rows done.
    void ReportProgress(int rows) const;

    /// Reads up to maxRows rows, and appends the server's messages. A failure of the database throws the
    /// CExcMessage "SQL Error: ..."; after any exception the recordset has no columns.
    virtual void Open(CDatabaseCv& database, const char* query, int maxRows,
                      CorvuIO::TStringBufferA& messages);
    void Open(CDatabaseCv& database, const char* query, int maxRows = kAllRows);
    void Open(CDatabasePool& pool, const char* query, int maxRows, CorvuIO::TStringBufferA& messages);
    void Open(CDatabasePool& pool, const char* query, int maxRows = kAllRows);
    /// Opens the listed fields of a table, or all of them, without rows.
    void LoadTableDef(CDatabaseCv& database, const char* table, const char* fields = nullptr);
    void LoadTableDef(CDatabasePool& pool, const char* table, const char* fields = nullptr);
    void LoadTableData(CDatabaseCv& database, const char* table, int maxRows = kAllRows);
    void LoadTableData(CDatabasePool& pool, const char* table, int maxRows = kAllRows);
    /// Makes the definition's columns, without rows.
    virtual void Build(const CRecordsetDef& definition);
    /// Copies the options and the first rows of the columns listed with commas; no list, or "*", means all.
    /// Unknown and repeated names are skipped.
    virtual void Copy(const CRecordsetCv& source, int maxRows = kAllRows, const char* columns = nullptr);
    /// Drops rows and columns; the options, the query and the dialog stay.
    virtual void Close();

    /// Writes all rows into the table, matching columns by name. A column of the table that has no value
    /// gets null, or zero, empty or 1 January 1900 when it takes no null. There is no transaction: what was
    /// written before a failure stays.
    void BulkInsert(CDatabaseCv& database, const char* table, TBulkInsertMethod method = bimBest) const;
    void BulkInsert(CDatabasePool& pool, const char* table, TBulkInsertMethod method = bimBest) const;

    /// The query as it was sent.
    const CString& GetQuery() const { return m_query; }
    bool IsValid() const { return !m_columns.empty(); }
    bool IsEmpty() const { return m_rowCount == 0; }
    int GetRowCount() const { return m_rowCount; }
    int GetCapacity() const { return m_capacity; }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const CString& GetColumnName(int index) const { return GetColumn(index).GetName(); }
    CDatabaseCv::TFieldType GetColumnType(int index) const { return GetColumn(index).GetType(); }

    bool ColumnExists(const char* name) const { return FindColumn(name) >= 0; }
    bool ColumnExists(const TDBField& field) const { return FindColumn(field) >= 0; }
    const CColumn& GetColumn(int index) const { return ColumnAt(index); }
    const CColumn& GetColumn(const char* name) const { return ColumnAt(FindColumn(name)); }
    const CColumn& GetColumn(const TDBField& field) const { return ColumnAt(FindColumn(field)); }
    CColumn& GetColumnNC(int index) { return ColumnAt(index); }
    CColumn& GetColumnNC(const char* name) { return ColumnAt(FindColumn(name)); }
    CColumn& GetColumnNC(const TDBField& field) { return ColumnAt(FindColumn(field)); }

    /// Appends a column of an ODBC SQL type, null in every row. A size below 1 means that none is declared.
    void AddColumn(const char* name, int rawType, bool nullable, int size = 0);

    /// Appends a row of nulls and returns its index. Storage that must grow takes minCapacity rows if that
    /// is enough.
    int AddRow(int minCapacity = 0);
    /// Deletes up to count rows. Attached views follow their rows, or are closed with them.
    void DeleteRow(int first, int count = 1);
    void DeleteAllRows();

    /// The names and the values, as SQL literals, in right-aligned columns.
    virtual CString ToString() const;

protected:
    /// An empty recordset of the same class, which describes the target of a bulk insert.
    virtual std::unique_ptr<CRecordsetCv> CreateBulkInsertClone() const;
    virtual std::unique_ptr<CColumn> CreateColumn();

private:
    friend class CRow;
    using TSQLStatement = CorvuPrivate::TSQLStatement;
    /// For each column of an insert clone, the column that feeds it, or null.
    using TSources = std::vector<const CColumn*>;

    int FindColumn(const char* name) const;
    int FindColumn(const TDBField& field) const;
    CColumn& ColumnAt(int index) const;
    void AddColumnHelper(std::unique_ptr<CColumn> column);
    void RequireClosed() const;
    /// Changes nothing when the memory cannot be had.
    void Resize(int rowCount, int capacity);
    void PrivateClose();

    void ProcessAttachedRows(int first, int count);
    static void ProcessRow(CRow& view, int first, int count);
    void CloseAttachedRows();

    void PrepareColumns(TSQLStatement& statement);
    void BindColumns(TSQLStatement& statement, int maxRows);
    static int GetCorvuCount(const TSQLStatement& statement);
    void ExpectRows(int count);
    void FetchRows(TSQLStatement& statement, int maxRows);
    void AppendBlock(int count, bool moreMayFollow, int maxRows);

    // The first three are called on the insert clone, the others on the source.
    TSources MatchColumns(const CRecordsetCv& source, TBulkInsertMethod method);
    void NullifyUnassignedColumns(const TSources& sources);
    void BindColumnsForBCP(TSQLStatement& statement);
    std::unique_ptr<CRecordsetCv> CreateTarget(const char* table, TBulkInsertMethod method) const;
    void BulkInsertBySQL(TSQLStatement& statement, const char* table, const CRecordsetCv& target,
                         const TSources& sources) const;
    void BulkInsertByODBC(TSQLStatement& statement, const char* table, CRecordsetCv& target,
                          const TSources& sources) const;
    void BulkInsertByBCP(TSQLStatement& statement, const char* table, CRecordsetCv& target,
                         const TSources& sources) const;
    /// Returns the number of rows that were sent after the last batch.
    int SendBcpRows(TSQLStatement& statement, const char* table, CRecordsetCv& target,
                    const TSources& sources) const;

    std::vector<std::unique_ptr<CColumn>> m_columns;
    Corvu::CIntMap<CString, const char*> m_indexByName;
    std::vector<int> m_indexByField; ///< by field number; -1 where only the name can tell
    mutable std::unordered_set<CRow*> m_attachedRows;
    TRecordsetParam m_options = GetDefaultRecordsetParam();
    int m_capacity = 0;
    int m_rowCount = 0;
    CString m_query;
    Corvu::TProgress* m_dialog = nullptr;
};

} // namespace CorvuDB
