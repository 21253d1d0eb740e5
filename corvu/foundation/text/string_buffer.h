#pragma once

#include "platform/cstring.h"

#include <cstdint>

class CFile;

namespace CorvuIO {

/// A growable, always zero-terminated text, narrow or wide, and the library's rule for writing numbers.
/// Text of the other width is converted when appended. An argument may point into the buffer itself.
/// Lack of memory throws CExcMessage and leaves the text as it was.
class TStringBufferGeneric
{
public:
    /// The grow step for buffers that collect whole files.
    static constexpr int FileBufSize = 65536;

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length < 1; }
    bool IsUnicode() const { return m_charShift == kWide; }
    int GetGrowBy() const { return m_growBy; }
    /// The characters that the block holds, the terminator included.
    int GetAllocSize() const { return m_allocSize; }

    void Append(const char* text);
    void Append(const char16_t* text);
    void Append(const char* text, int count) { PrivateAppend(text, count, kNarrow); }
    void Append(const char16_t* text, int count) { PrivateAppend(text, count, kWide); }
    void Append(const CString& text) { Append(text.GetString(), text.GetLength()); }
    void Append(const CStringW& text) { Append(text.GetString(), text.GetLength()); }
    void Append(const TStringBufferGeneric& text)
    {
        PrivateAppend(text.m_data, text.m_length, text.m_charShift);
    }

    void AppendInt(std::int64_t value);
    void AppendUint(std::uint64_t value);
    /// Exactly that many upper-case digits: leading zeros are written, higher digits dropped.
    void AppendHex(unsigned value, int digits);

    /// Rounds to the decimals, halves upwards (-2.5 gives -2), and drops trailing zeros. An undefined value
    /// is "?". With sign, a positive number starts with "+" and zero with a blank.
    void AppendDouble(double value, int decimals, bool sign = false);
    /// As AppendDouble, with every decimal written.
    void AppendDoubleStrict(double value, int decimals, bool sign = false);
    /// The value times 100, followed by "%".
    void AppendPercent(double value, int decimals, bool sign = false);
    void AppendPercentStrict(double value, int decimals, bool sign = false);

    /// Removes up to count characters; nothing for an index outside the text.
    void Delete(int index, int count);
    /// Empties the text and keeps the block.
    void Empty() { Terminate(0); }
    /// Empties the text and shrinks the block to one grow step.
    void Clear();
    void SetGrowBy(int growBy);

    /// Writes the text as narrow bytes, without the terminator.
    void Write(CFile& file) const;
    /// Writes and empties only from half a grow step on, so a final Write must follow.
    void WriteAndEmpty(CFile& file);
    /// Appends up to count bytes of the file, zero bytes as blanks, and returns the characters gained. A wide
    /// buffer reads on to the end of a started character and takes a read error for the end of the file.
    int Read(CFile& file, int count);

protected:
    /// The shift that turns a count of characters into a count of bytes.
    enum TCharShift { kNarrow = 0, kWide = 1 };
    static constexpr int kDefaultGrowBy = 1024;

    explicit TStringBufferGeneric(TCharShift charShift, int growBy = kDefaultGrowBy);
    TStringBufferGeneric(const TStringBufferGeneric& other);
    TStringBufferGeneric& operator=(const TStringBufferGeneric& other);
    ~TStringBufferGeneric();

    const void* ProtectedGetBuffer() const { return m_data; }
    void ProtectedPutChar(char16_t ch);
    void ProtectedFill(char16_t ch, int count);
    /// Replaces the text by one of the buffer's own width.
    void ProtectedAssign(const void* text, int count);
    void SetChar(int index, char16_t ch);

private:
    struct TNumberForm
    {
        bool sign = false;
        bool strict = false;
        bool percent = false;
    };

    char* GetData(int index) const { return m_data + ToBytes(index); }
    std::size_t ToBytes(int count) const { return static_cast<std::size_t>(count) << m_charShift; }
    int ComputeAllocSize(std::int64_t length) const;
    void Allocate(int allocSize);
    void Reallocate(int count);
    void Terminate(int length);
    void AppendHelper(const void* text, int count);
    void PrivateAppend(const void* text, int count, TCharShift charShift);
    void PrivateAppendDouble(double value, int decimals, TNumberForm form);
    int ReadNarrow(CFile& file, int count);
    int ReadWide(CFile& file, int count);

    char* m_data = nullptr;
    TCharShift m_charShift;
    int m_length = 0;
    int m_allocSize = 0;
    int m_growBy;
};

/// The buffer with the operations that depend on its character type.
template <class Char, class String>
class TStringBuffer : public TStringBufferGeneric
{
public:
    TStringBuffer() : TStringBufferGeneric(kCharShift) {}
    /// The grow step is at least 16.
    explicit TStringBuffer(int growBy) : TStringBufferGeneric(kCharShift, growBy) {}

    /// The text, valid until the buffer next changes.
    const Char* GetString() const { return static_cast<const Char*>(ProtectedGetBuffer()); }
    operator const Char*() const { return GetString(); }
    String ToString() const { return String(GetString(), GetLength()); }

    TStringBuffer& operator=(const Char* text);
    TStringBuffer& operator=(const String& text);
    TStringBuffer& operator+=(Char ch);
    TStringBuffer& operator+=(const Char* text);
    TStringBuffer& operator+=(const String& text);
    TStringBuffer& operator+=(const TStringBuffer& text);

    void AppendCh(Char ch, int count = 1) { ProtectedFill(static_cast<char16_t>(ch), count); }
    /// Overwrites a character; nothing for an index outside the text.
    void SetAt(int index, Char ch);

    // The index of the first hit at or after start, else -1.
    int Find(Char ch, int start = 0) const;
    int Find(const Char* text, int start = 0) const;
    int FindOneOf(const Char* set, int start = 0) const;

private:
    static constexpr TCharShift kCharShift = sizeof(Char) == 1 ? kNarrow : kWide;
};

extern template class TStringBuffer<char, CString>;
extern template class TStringBuffer<char16_t, CStringW>;

/// The narrow buffer.
class TStringBufferA : public TStringBuffer<char, CString>
{
public:
    using TStringBuffer::TStringBuffer;
    using TStringBuffer::operator=;
};

/// The wide buffer.
class TStringBufferW : public TStringBuffer<char16_t, CStringW>
{
public:
    using TStringBuffer::TStringBuffer;
    using TStringBuffer::operator=;
};

} // namespace CorvuIO
