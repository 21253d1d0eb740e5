// The recordset in memory: its columns, its rows and their views.

#include "corvu/db/recordset.h"

#include "corvu/db/recordset_def.h"
#include "corvu/db/row.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/sql_words.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/foundation/threads/progress.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/res/db_texts.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace CorvuDB {

using CorvuPrivate::ThrowLibMessage;

namespace {

constexpr int kFirstCapacity = 16;

std::vector<const CColumn*> SelectColumns(const CRecordsetCv& source, const CString& list)
{
    std::vector<const CColumn*> columns;
    if (list.IsEmpty() || list == Corvu::strStar) {
        for (int index = 0; index < source.GetColumnCount(); ++index)
            columns.push_back(&source.GetColumn(index));
        return columns;
    }

    for (int index = 0, count = Corvu::CountTokens(list, Corvu::strComma); index < count; ++index) {
        const CString name = Corvu::GetTokenAt(list, Corvu::strComma, index).Trim();
        if (!name.IsEmpty() && source.ColumnExists(name))
            columns.push_back(&source.GetColumn(name));
    }
    return columns;
}

int CountCharacters(const CString& text)
{
    int count = 0;
    for (std::string_view rest = text.View(); !rest.empty(); ++count)
        rest.remove_prefix(FirstCharacterSize(rest));
    return count;
}

} // namespace

CRecordsetCv::~CRecordsetCv()
{
    CloseAttachedRows();
    PrivateClose();
}

std::unique_ptr<CRecordsetCv> CRecordsetCv::CreateBulkInsertClone() const
{
    return std::make_unique<CRecordsetCv>();
}

std::unique_ptr<CColumn> CRecordsetCv::CreateColumn()
{
    return std::unique_ptr<CColumn>(new CColumn(this));
}

void CRecordsetCv::ReportProgress(int rows) const
{
    if (m_dialog)
        m_dialog->AddClick(rows);
}

int CRecordsetCv::FindColumn(const char* name) const
{
    const int* index = m_indexByName.Find(name);
    return index ? *index : -1;
}

int CRecordsetCv::FindColumn(const TDBField& field) const
{
    const int id = field.GetID();
    const bool indexed = id >= 0 && id < std::ssize(m_indexByField) && m_indexByField[id] >= 0;
    return indexed ? m_indexByField[id] : FindColumn(field.GetName());
}

CColumn& CRecordsetCv::ColumnAt(int index) const
{
    if (index < 0 || index >= GetColumnCount())
        AfxThrowInvalidArgException();
    return *m_columns[index];
}

void CRecordsetCv::AddColumn(const char* name, int rawType, bool nullable, int size)
{
    if (ColumnExists(name))
        ThrowLibMessage(IDS_LIB_DUPLICATE_COLUMN, name);

    std::unique_ptr<CColumn> column = CreateColumn();
    column->m_name = name;
    column->m_originalRawType = rawType;
    column->m_nullable = nullable;
    column->m_declaredSize = std::max(size, 0);
    column->ResetFormat();
    AddColumnHelper(std::move(column));
}

void CRecordsetCv::AddColumnHelper(std::unique_ptr<CColumn> column)
{
    const int index = GetColumnCount();
    const CString& name = m_columns.emplace_back(std::move(column))->GetName();
    m_indexByName.SetAt(name, index);
    if (const int id = TDBField::GetFieldID(name); id != TDBField::kNoID) {
        if (id >= std::ssize(m_indexByField))
            m_indexByField.resize(id + 1, -1);
        m_indexByField[id] = index;
    }
}

void CRecordsetCv::RequireClosed() const
{
    if (IsValid())
        ThrowLibMessage(IDS_LIB_RECORDSET_OPEN);
}

void CRecordsetCv::Build(const CRecordsetDef& definition)
{
    RequireClosed();
    if (definition.IsEmpty())
        ThrowLibMessage(IDS_LIB_EMPTY_DEFINITION);

    m_query = strSelect;
    try {
        for (int index = 0; index < definition.GetColumnCount(); ++index) {
            const CString& name = definition.GetColumnName(index);
            AddColumn(name, CDatabaseCv::TypeToRawType(definition.GetColumnType(index)), true);
            m_query += index > 0 ? Corvu::strCommaSpace + name : name;
        }
    } catch (...) {
        PrivateClose();
        throw;
    }
}

void CRecordsetCv::Copy(const CRecordsetCv& source, int maxRows, const char* columns)
{
    RequireClosed();
    m_query = source.m_query;
    m_options = source.m_options;

    const int rows = std::clamp(maxRows, 0, source.m_rowCount);
    for (const CColumn* original : SelectColumns(source, columns)) {
        CorvuThread::CThread::Break();
        if (ColumnExists(original->GetName()))
            continue;
        // The rows come with the first column, so that there are never rows without columns.
        if (!IsValid())
            Resize(rows, rows > 0 ? std::max(rows, kFirstCapacity) : 0);
        std::unique_ptr<CColumn> column = CreateColumn();
        column->Copy(*original);
        AddColumnHelper(std::move(column));
    }
}

void CRecordsetCv::Close()
{
    CloseAttachedRows();
    PrivateClose();
}

void CRecordsetCv::PrivateClose()
{
    m_indexByName.RemoveAll();
    m_indexByField.clear();
    while (!m_columns.empty())
        m_columns.pop_back();
    m_capacity = m_rowCount = 0;
}

void CRecordsetCv::Resize(int rowCount, int capacity)
{
    const auto apply = [this](int newRowCount, int newCapacity) {
        m_rowCount = newRowCount;
        m_capacity = newCapacity;
        for (const auto& column : m_columns)
            column->Realloc();
    };

    const int oldRowCount = m_rowCount;
    const int oldCapacity = m_capacity;
    try {
        apply(rowCount, capacity);
    } catch (...) {
        apply(oldRowCount, oldCapacity);
        throw;
    }
}

int CRecordsetCv::AddRow(int minCapacity)
{
    if (m_rowCount == INT_MAX)
        throw CMemoryException();

    const int rowCount = m_rowCount + 1;
    const int doubled =
        m_capacity == 0 ? kFirstCapacity : m_capacity + std::min(m_capacity, INT_MAX - m_capacity);
    Resize(rowCount, rowCount <= m_capacity ? m_capacity : rowCount <= minCapacity ? minCapacity : doubled);
    return rowCount - 1;
}

void CRecordsetCv::DeleteRow(int first, int count)
{
    if (first < 0)
        AfxThrowInvalidArgException();
    count = std::min(count, m_rowCount - first);
    if (count < 1)
        return;

    ProcessAttachedRows(first, count);
    for (const auto& column : m_columns)
        column->DeleteRow(first, count);
    m_rowCount -= count;
}

void CRecordsetCv::DeleteAllRows()
{
    CloseAttachedRows();
    Resize(0, 0);
}

void CRecordsetCv::ProcessAttachedRows(int first, int count)
{
    // Closing a view takes it out of the set.
    for (auto next = m_attachedRows.begin(); next != m_attachedRows.end();)
        ProcessRow(**next++, first, count);
}

void CRecordsetCv::ProcessRow(CRow& view, int first, int count)
{
    if (view.m_row >= first + count)
        view.m_row -= count;
    else if (view.m_row >= first)
        view.Close();
}

void CRecordsetCv::CloseAttachedRows()
{
    while (!m_attachedRows.empty())
        (*m_attachedRows.begin())->Close();
}

CString CRecordsetCv::ToString() const
{
    std::vector<CString> lines(m_rowCount + std::size_t{1});
    for (const auto& column : m_columns) {
        std::vector<CString> cells = {column->GetName()};
        for (int row = 0; row < m_rowCount; ++row)
            cells.push_back(column->GetFmtString(row));

        const int gap = column == m_columns.front() ? 0 : 1;
        int width = 0;
        for (const CString& cell : cells)
            width = std::max(width, gap + CountCharacters(cell));
        for (std::size_t line = 0; line < lines.size(); ++line)
            lines[line] += CString(' ', width - CountCharacters(cells[line])) + cells[line];
    }

    CString text;
    for (const CString& line : lines)
        text += line + Corvu::strEol;
    return text;
}

} // namespace CorvuDB
