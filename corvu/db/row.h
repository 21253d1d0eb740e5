#pragma once

#include "corvu/db/recordset.h"

#include <variant>

namespace CorvuDB {

/// How a call names a column: by its index, its name or a field. It lives only as an argument.
class TColumnKey
{
public:
    TColumnKey(int index) : m_key(index) {}
    TColumnKey(const char* name) : m_key(name) {}
    TColumnKey(const CString& name) : m_key(name.GetString()) {}
    TColumnKey(const TDBField& field) : m_key(&field) {}

    /// Null for a name or a field.
    const int* GetIndex() const { return std::get_if<int>(&m_key); }
    const CColumn& Resolve(const CRecordsetCv& recordset) const;

private:
    std::variant<int, const char*, const TDBField*> m_key;
};

/// Reads one row of a recordset; the getters are those of CColumn. An index at or beyond the column count
/// that the view remembers reads as null. A closed view throws CInvalidArgException.
///
/// With smart rows, the view and its copies follow their row when rows are deleted, and are closed when the
/// row or the recordset goes. Without, a view keeps its index and must not be read after its recordset's end.
class CRow
{
public:
    CRow(const CRecordsetCv& recordset, int row);
    CRow(const CRow& other) { *this = other; }
    CRow& operator=(const CRow& other);
    ~CRow() { Close(); }

    void Close();
    bool IsValid() const { return m_recordset != nullptr; }
    int GetRowIndex() const { return m_row; }
    /// The columns that the recordset had when the view was made.
    int GetColumnCount() const { return m_columnCount; }
    const CString& GetQuery() const { return GetRecordset().GetQuery(); }

    bool ColumnExists(const char* name) const { return GetRecordset().ColumnExists(name); }
    bool ColumnExists(const TDBField& field) const { return GetRecordset().ColumnExists(field); }
    CDatabaseCv::TFieldType GetColumnType(TColumnKey key) const
    {
        return key.Resolve(GetRecordset()).GetType();
    }
    const CString& GetColumnName(int index) const { return GetRecordset().GetColumnName(index); }

    bool IsNull(TColumnKey key) const;
    bool GetBool(TColumnKey key) const;
    int GetInt(TColumnKey key) const;
    double GetDouble(TColumnKey key) const;
    COleDateTime GetDateTime(TColumnKey key) const;
    void GetBinary(TColumnKey key, CByteArray& bytes) const;
    CString GetString(TColumnKey key) const;
    CString GetStringA(TColumnKey key) const;
    CStringW GetStringW(TColumnKey key) const;
    CString GetFmtString(TColumnKey key) const;
    /// These two give -1 for an index beyond the remembered columns.
    int GetRawStringA(TColumnKey key, char* buffer, int size) const;
    int GetRawStringW(TColumnKey key, char16_t* buffer, int size) const;

protected:
    void TestValid() const;
    const CRecordsetCv& GetRecordset() const;

private:
    friend class CRecordsetCv;

    void Bind(const CRecordsetCv* recordset, int row, int columnCount, bool attach);
    /// Null for an index beyond the remembered columns.
    const CColumn* FindColumn(TColumnKey key) const;

    // The recordset moves and closes constant views too.
    mutable const CRecordsetCv* m_recordset = nullptr;
    mutable int m_row = 0;
    mutable int m_columnCount = 0;
    mutable bool m_attached = false;
};

/// A view that also writes its row; the setters are those of CColumn.
class CRowNC : public CRow
{
public:
    /// As a row: append one.
    static constexpr int kNewRow = -1;

    CRowNC(CRecordsetCv& recordset, int row) : CRow(recordset, row == kNewRow ? recordset.AddRow() : row) {}

    void SetNull(TColumnKey key) { Column(key).SetNull(GetRowIndex()); }
    void SetBool(TColumnKey key, bool value) { Column(key).SetBool(GetRowIndex(), value); }
    void SetInt(TColumnKey key, int value, bool strict) { Column(key).SetInt(GetRowIndex(), value, strict); }
    void SetDouble(TColumnKey key, double value, bool strict)
    {
        Column(key).SetDouble(GetRowIndex(), value, strict);
    }
    void SetDateTime(TColumnKey key, const COleDateTime& value)
    {
        Column(key).SetDateTime(GetRowIndex(), value);
    }
    void SetBinary(TColumnKey key, const CByteArray& bytes) { Column(key).SetBinary(GetRowIndex(), bytes); }
    void SetString(TColumnKey key, const char* text, bool strict)
    {
        Column(key).SetString(GetRowIndex(), text, strict);
    }
    void SetStringA(TColumnKey key, const char* text) { Column(key).SetStringA(GetRowIndex(), text); }
    void SetStringW(TColumnKey key, const char16_t* text) { Column(key).SetStringW(GetRowIndex(), text); }
    /// As SetString, but a missing or empty text makes the cell null.
    void SetStringNull(TColumnKey key, const char* text, bool strict);

    /// Deletes the row.
    void Kill();

private:
    CColumn& Column(TColumnKey key) const;
};

} // namespace CorvuDB
