#pragma once

#include "corvu/db/database_cv.h"
#include "corvu/db/memory_block.h"
#include "corvu/foundation/containers/memory_bulk.h"
#include "platform/byte_array.h"
#include "platform/date_time.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace CorvuDB {

class CRecordsetCv;

/// One column of a recordset, with the values of all its rows.
///
/// A row outside the recordset throws CInvalidArgException; a kind of value that the column's type cannot
/// give or take throws CExcMessage. A null cell reads as zero or empty. A value that the column cannot hold
/// throws CExcMessage when the setter is strict, and otherwise makes the cell null.
class CColumn
{
public:
    using TFieldType = CDatabaseCv::TFieldType;

    virtual ~CColumn() = default;
    CColumn(const CColumn&) = delete;
    CColumn& operator=(const CColumn&) = delete;

    TFieldType GetType() const { return m_type; }
    const CString& GetName() const { return m_name; }
    const CString& GetGLKey() const { return m_name; }
    /// The ODBC SQL type that the driver reported.
    int GetOriginalRawType() const { return m_originalRawType; }
    /// The ODBC C type with which the column binds.
    int GetActualRawType() const { return m_actualRawType; }
    virtual int GetBcpRawType() const;
    bool IsNullable() const { return m_nullable; }

    bool IsChar() const { return m_type == CDatabaseCv::ftAsciiString || IsUnicode(); }
    bool IsUnicode() const { return m_type == CDatabaseCv::ftUnicodeString; }
    bool IsBin() const { return m_type == CDatabaseCv::ftBinary; }
    bool IsCharBin() const { return IsChar() || IsBin(); }
    bool IsDate() const { return m_type == CDatabaseCv::ftDateTime; }

    /// The bytes that the longest stored value needs.
    int GetMaxRawFieldSize() const;
    /// The bytes that the longest fetched value had before it was cut.
    int GetMaxBoundFieldSize() const { return IsCharBin() ? m_longestLength : m_boundSize; }

    bool IsNull(int row) const { return m_nulls[CheckedRow(row)]; }
    virtual bool GetBool(int row) const;
    virtual int GetInt(int row) const;
    virtual double GetDouble(int row) const;
    virtual COleDateTime GetDateTime(int row) const;
    virtual void GetBinary(int row, CByteArray& bytes) const;
    /// A cell of any type as text, in a form that SetString reads back.
    virtual CString GetString(int row) const;
    virtual CString GetStringA(int row) const;
    virtual CStringW GetStringW(int row) const;
    /// Copies as much of the stored text as fits with a terminator, and returns its full length.
    virtual int GetRawStringA(int row, char* buffer, int size) const;
    virtual int GetRawStringW(int row, char16_t* buffer, int size) const;
    /// The cell as an SQL literal for the target column's type, or else for its own. Quotes are doubled and
    /// nothing else, which is safe only on a server that takes a backslash in a literal as itself.
    virtual CString GetFmtString(int row, const CColumn* target = nullptr) const;

    virtual void SetNull(int row);
    virtual void SetBool(int row, bool value);
    virtual void SetInt(int row, int value, bool strict);
    /// The undefined real makes the cell null.
    virtual void SetDouble(int row, double value, bool strict);
    /// A date that is not valid, and odtZero, make the cell null.
    virtual void SetDateTime(int row, const COleDateTime& value);
    /// No bytes make the cell null.
    virtual void SetBinary(int row, const CByteArray& bytes);
    /// Reads the text as a value of the column's type.
    virtual void SetString(int row, const char* text, bool strict);
    virtual void SetStringA(int row, const char* text);
    virtual void SetStringW(int row, const char16_t* text);

protected:
    friend class CRecordsetCv;

    /// A text or binary cell. Its bytes lie in the pool, unaligned and without a terminator.
    struct TCharBin
    {
        int length;
        const char* bytes;
    };

    explicit CColumn(CRecordsetCv* owner) : m_owner(*owner) {}

    // Storage, which the recordset keeps in step with its rows.

    /// Derives the type and the sizes from the driver's description and the owner's options.
    virtual void ResetFormat();
    /// Follows the owner's row count and capacity; new rows are null. Only growing can fail.
    virtual void Realloc();
    virtual void DeleteRow(int first, int count);
    void DeleteAllRows();
    /// Takes the source's description and as many of its rows as the owner has.
    virtual void Copy(const CColumn& source);

    const char* GetData(int row) const { return m_rows.GetData() + BytesOfRows(row); }
    char* GetDataNC(int row) { return m_rows.GetData() + BytesOfRows(row); }
    const TCharBin& GetCharBin(int row) const { return *reinterpret_cast<const TCharBin*>(GetData(row)); }
    TCharBin& GetCharBinNC(int row) { return *reinterpret_cast<TCharBin*>(GetDataNC(row)); }
    /// Stores an element of a fixed-width type.
    void SetData(int row, const void* value);
    void SetSData(int row, const void* bytes, int length, bool emptyIsNull);

    /// Throws a column error, which names the column, its type, the query and the detail.
    [[noreturn]] void Throw(unsigned id, const char* detail) const;

    // The transfer buffer, which the driver fills or reads: an element and an indicator for each row of a
    // block.

    virtual void CreateTempBuffer();
    /// A buffer for one row: a length prefix and the element.
    virtual void CreateBcpTempBuffer();
    virtual void DestroyTempBuffer();
    virtual void CleanTempBuffer();
    /// Fills the buffer with nulls, or with the type's default when the column takes no null.
    virtual void NullifyTempBuffer();
    /// Whether the buffer's elements have the form of the stored ones.
    virtual bool CanCopyTempBufferDirect() const { return m_type <= CDatabaseCv::ftFloat; }

    /// Moves a fetched block into the last count rows, which are still null.
    virtual void UnloadTempBuffer(int count);
    virtual void UnloadTempBufferNulls(int first, int count);
    virtual void UnloadTempBufferElement(int row, const char* element, TIndicator indicator);

    /// Checks that the source's values can be inserted here, and makes room for the longest of them.
    virtual void ResetForBulkInsert(const CColumn& source);
    /// Converts rows of the source into the buffer. Row 0 of this column serves as a scratch cell.
    virtual void LoadTempBuffer(const CColumn& source, int first, int count);
    virtual void LoadTempBufferElement(const CColumn& source, int row, char* element, TIndicator& indicator);
    void LoadTempBufferBinary(const CColumn& source, int row, char* element, TIndicator& indicator) const;
    void LoadTempBufferDate(const CColumn& source, int row, char* element, TIndicator& indicator) const;

private:
    static constexpr auto kUnformatted = static_cast<TFieldType>(CDatabaseCv::ftBinary + 1);

    template <class T>
    T Read(int row) const
    {
        T value;
        std::memcpy(&value, GetData(CheckedRow(row)), sizeof value);
        return value;
    }

    int CheckedRow(int row) const
    {
        if (static_cast<std::size_t>(row) >= m_nulls.size()) [[unlikely]]
            AfxThrowInvalidArgException();
        return row;
    }

    std::size_t BytesOfRows(int rows) const { return static_cast<std::size_t>(rows) * m_elementWidth; }
    std::string_view GetBytes(int row) const;
    void SetFixedFormat(TFieldType type, int actualRawType, int width);
    void SetCharBinFormat(TFieldType type, int declaredSize, int fieldSize);
    void ReservePool(std::size_t bytes);

    template <class T>
    void StoreInt(int row, int value, bool strict);
    /// Throws the column error when strict, and otherwise makes the cell null.
    void Refuse(int row, bool strict, unsigned id, const char* value);
    bool TrySetString(int row, const CString& text, bool strict);

    char* GetTempElement(int index) const;
    void AllocateTempBuffer(int rows, bool bcpLayout);
    void InitNullLength();
    int GetStoredLength(const char* element, TIndicator indicator) const;
    /// Shrinks the buffer of a column that gets only nulls or defaults.
    void ResetWithoutSource();
    /// Throws a column error when a text of the source holds a zero.
    void RefuseZeroCharacters(const CColumn& source) const;
    std::size_t GetConvertedSize(const CColumn& source) const;
    void LoadBcpRow(const CColumn& source, int row);
    void WriteBcpPrefix();
    void LoadNull(char* element, TIndicator& indicator) const;
    void LoadBytes(const void* bytes, std::size_t length, char* element, TIndicator& indicator) const;
    void ConvertIntoScratchRow(const CColumn& source, int row);

    CRecordsetCv& m_owner;
    CString m_name;
    int m_originalRawType = 0;
    bool m_nullable = false;
    int m_declaredSize = 0; ///< in characters for text; 0 when the driver gives none

    TFieldType m_type = kUnformatted;
    int m_actualRawType = 0;
    int m_elementWidth = 0;
    CorvuPrivate::TMemoryBlock m_rows; ///< a null cell is all zeros
    int m_allocatedRows = 0;
    std::vector<unsigned char> m_nulls;
    Corvu::TMemoryBulk m_pool;

    int m_boundSize = 0; ///< the bytes of an element of the transfer buffer
    int m_longestLength = 0;
    CorvuPrivate::TMemoryBlock m_tempBuffer;
    std::vector<TIndicator> m_indicators;
    bool m_bcpLayout = false;
    TIndicator m_nullLength = 0; ///< the indicator that is sent for a null
};

} // namespace CorvuDB
