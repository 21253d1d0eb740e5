#include "corvu/db/row.h"

#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/sql_words.h"

namespace CorvuDB {

const CColumn& TColumnKey::Resolve(const CRecordsetCv& recordset) const
{
    if (const int* index = GetIndex())
        return recordset.GetColumn(*index);
    if (const auto* name = std::get_if<const char*>(&m_key))
        return recordset.GetColumn(*name);
    return recordset.GetColumn(*std::get<const TDBField*>(m_key));
}

CRow::CRow(const CRecordsetCv& recordset, int row)
{
    Bind(&recordset, row, recordset.GetColumnCount(), recordset.GetRecordsetParam().m_smartRows);
}

CRow& CRow::operator=(const CRow& other)
{
    if (this != &other) {
        Close();
        Bind(other.m_recordset, other.m_row, other.m_columnCount, other.m_attached);
    }
    return *this;
}

void CRow::Bind(const CRecordsetCv* recordset, int row, int columnCount, bool attach)
{
    if (attach)
        recordset->m_attachedRows.insert(this);
    m_recordset = recordset;
    m_row = row;
    m_columnCount = columnCount;
    m_attached = attach;
}

void CRow::Close()
{
    if (m_attached)
        m_recordset->m_attachedRows.erase(this);
    Bind(nullptr, 0, 0, false);
}

void CRow::TestValid() const
{
    if (!IsValid())
        AfxThrowInvalidArgException();
}

const CRecordsetCv& CRow::GetRecordset() const
{
    TestValid();
    return *m_recordset;
}

const CColumn* CRow::FindColumn(TColumnKey key) const
{
    const CRecordsetCv& recordset = GetRecordset();
    const int* index = key.GetIndex();
    return index && *index >= m_columnCount ? nullptr : &key.Resolve(recordset);
}

bool CRow::IsNull(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return !column || column->IsNull(m_row);
}

bool CRow::GetBool(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column && column->GetBool(m_row);
}

int CRow::GetInt(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetInt(m_row) : 0;
}

double CRow::GetDouble(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetDouble(m_row) : 0;
}

COleDateTime CRow::GetDateTime(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetDateTime(m_row) : Corvu::odtZero;
}

void CRow::GetBinary(TColumnKey key, CByteArray& bytes) const
{
    if (const CColumn* column = FindColumn(key))
        column->GetBinary(m_row, bytes);
    else
        bytes.RemoveAll();
}

CString CRow::GetString(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetString(m_row) : CString();
}

CString CRow::GetStringA(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetStringA(m_row) : CString();
}

CStringW CRow::GetStringW(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetStringW(m_row) : CStringW();
}

CString CRow::GetFmtString(TColumnKey key) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetFmtString(m_row) : strNull;
}

int CRow::GetRawStringA(TColumnKey key, char* buffer, int size) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetRawStringA(m_row, buffer, size) : -1;
}

int CRow::GetRawStringW(TColumnKey key, char16_t* buffer, int size) const
{
    const CColumn* column = FindColumn(key);
    return column ? column->GetRawStringW(m_row, buffer, size) : -1;
}

// This class is only ever bound to a recordset that may be changed, so the casts below are sound.

CColumn& CRowNC::Column(TColumnKey key) const
{
    return const_cast<CColumn&>(key.Resolve(GetRecordset()));
}

void CRowNC::Kill()
{
    const_cast<CRecordsetCv&>(GetRecordset()).DeleteRow(GetRowIndex());
}

void CRowNC::SetStringNull(TColumnKey key, const char* text, bool strict)
{
    if (text && *text)
        SetString(key, text, strict);
    else
        SetNull(key);
}

} // namespace CorvuDB
