#include "corvu/foundation/text/string_buffer.h"

#include "corvu/foundation/io/files.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/rounded_number.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/res/foundation_texts.h"
#include "platform/file.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

namespace CorvuIO {

namespace {

constexpr int kMinGrowBy = 16;
constexpr int kMaxIntegerLength = 20;

template <class Char>
int Length(const Char* text)
{
    return text ? static_cast<int>(std::char_traits<Char>::length(text)) : 0;
}

template <class Integer>
void AppendDecimal(TStringBufferGeneric& buffer, Integer value)
{
    char text[kMaxIntegerLength];
    const char* end = std::to_chars(text, std::end(text), value).ptr;
    buffer.Append(text, static_cast<int>(end - text));
}

int ToIndex(std::size_t position)
{
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

} // namespace

TStringBufferGeneric::TStringBufferGeneric(TCharShift charShift, int growBy)
    : m_charShift(charShift), m_growBy(std::max(growBy, kMinGrowBy))
{
    Allocate(m_growBy);
    Terminate(0);
}

TStringBufferGeneric::TStringBufferGeneric(const TStringBufferGeneric& other)
    : m_charShift(other.m_charShift), m_growBy(other.m_growBy)
{
    *this = other;
}

TStringBufferGeneric& TStringBufferGeneric::operator=(const TStringBufferGeneric& other)
{
    if (this != &other) {
        Allocate(other.m_allocSize);
        m_growBy = other.m_growBy;
        ProtectedAssign(other.m_data, other.m_length);
    }
    return *this;
}

TStringBufferGeneric::~TStringBufferGeneric()
{
    std::free(m_data);
}

int TStringBufferGeneric::ComputeAllocSize(std::int64_t length) const
{
    const std::int64_t size = (length / m_growBy + 1) * m_growBy;
    if (size > INT_MAX)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_OUT_OF_MEMORY);
    return static_cast<int>(size);
}

void TStringBufferGeneric::Allocate(int allocSize)
{
    void* block = std::realloc(m_data, ToBytes(allocSize));
    if (!block)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_OUT_OF_MEMORY);
    m_data = static_cast<char*>(block);
    m_allocSize = allocSize;
}

void TStringBufferGeneric::Reallocate(int count)
{
    const std::int64_t length = std::int64_t{m_length} + count;
    if (length >= m_allocSize)
        Allocate(ComputeAllocSize(length));
}

void TStringBufferGeneric::Terminate(int length)
{
    m_length = length;
    SetChar(length, 0);
}

void TStringBufferGeneric::SetChar(int index, char16_t ch)
{
    if (IsUnicode())
        std::memcpy(GetData(index), &ch, sizeof ch);
    else
        m_data[index] = static_cast<char>(ch);
}

void TStringBufferGeneric::ProtectedPutChar(char16_t ch)
{
    Reallocate(1);
    SetChar(m_length, ch);
    Terminate(m_length + 1);
}

void TStringBufferGeneric::ProtectedFill(char16_t ch, int count)
{
    if (count < 1)
        return;
    Reallocate(count);
    for (int i = 0; i < count; ++i)
        SetChar(m_length + i, ch);
    Terminate(m_length + count);
}

void TStringBufferGeneric::ProtectedAssign(const void* text, int count)
{
    // A text that needs more room than the block has cannot lie inside it.
    if (count >= m_allocSize)
        Allocate(ComputeAllocSize(count));
    if (count > 0)
        std::memmove(m_data, text, ToBytes(count));
    Terminate(count);
}

void TStringBufferGeneric::AppendHelper(const void* text, int count)
{
    const char* source = static_cast<const char*>(text);
    const bool isOwnText = std::less_equal()(m_data, source) && std::less()(source, GetData(m_allocSize));
    const std::ptrdiff_t ownOffset = isOwnText ? source - m_data : 0;
    Reallocate(count);
    std::memmove(GetData(m_length), isOwnText ? m_data + ownOffset : source, ToBytes(count));
    Terminate(m_length + count);
}

void TStringBufferGeneric::PrivateAppend(const void* text, int count, TCharShift charShift)
{
    if (!text || count < 1)
        return;
    if (charShift == m_charShift)
        AppendHelper(text, count);
    else if (IsUnicode())
        Append(Widen(CString(static_cast<const char*>(text), count)));
    else
        Append(Narrow(CStringW(static_cast<const char16_t*>(text), count)));
}

void TStringBufferGeneric::Append(const char* text)
{
    Append(text, Length(text));
}

void TStringBufferGeneric::Append(const char16_t* text)
{
    Append(text, Length(text));
}

void TStringBufferGeneric::AppendInt(std::int64_t value)
{
    AppendDecimal(*this, value);
}

void TStringBufferGeneric::AppendUint(std::uint64_t value)
{
    AppendDecimal(*this, value);
}

void TStringBufferGeneric::AppendHex(unsigned value, int digits)
{
    constexpr int kDigitsOfValue = 8;
    for (; digits > 0; --digits) {
        const unsigned digit = digits > kDigitsOfValue ? 0 : (value >> (4 * (digits - 1))) & 0xF;
        ProtectedPutChar("0123456789ABCDEF"[digit]);
    }
}

void TStringBufferGeneric::PrivateAppendDouble(double value, int decimals, TNumberForm form)
{
    decimals = std::max(decimals, 0);
    const auto number =
        CorvuPrivate::RoundToDecimals(form.percent ? value * CorvuMath::Const100 : value, decimals);
    if (!number) {
        ProtectedPutChar('?');
        return;
    }

    if (number->sign < 0)
        ProtectedPutChar('-');
    else if (form.sign)
        ProtectedPutChar(number->sign > 0 ? '+' : ' ');

    const int integerDigits = static_cast<int>(number->digits.size()) - decimals;
    const char* fraction = number->digits.data() + integerDigits;
    Append(number->digits.data(), integerDigits);
    while (!form.strict && decimals > 0 && fraction[decimals - 1] == '0')
        --decimals;
    if (decimals > 0) {
        ProtectedPutChar('.');
        Append(fraction, decimals);
    }

    if (form.percent)
        ProtectedPutChar('%');
}

void TStringBufferGeneric::AppendDouble(double value, int decimals, bool sign)
{
    PrivateAppendDouble(value, decimals, {.sign = sign});
}

void TStringBufferGeneric::AppendDoubleStrict(double value, int decimals, bool sign)
{
    PrivateAppendDouble(value, decimals, {.sign = sign, .strict = true});
}

void TStringBufferGeneric::AppendPercent(double value, int decimals, bool sign)
{
    PrivateAppendDouble(value, decimals, {.sign = sign, .percent = true});
}

void TStringBufferGeneric::AppendPercentStrict(double value, int decimals, bool sign)
{
    PrivateAppendDouble(value, decimals, {.sign = sign, .strict = true, .percent = true});
}

void TStringBufferGeneric::Delete(int index, int count)
{
    if (count < 1 || index < 0 || index >= m_length)
        return;
    count = std::min(count, m_length - index);
    std::memmove(GetData(index), GetData(index + count), ToBytes(m_length - index - count));
    Terminate(m_length - count);
}

void TStringBufferGeneric::Clear()
{
    Empty();
    if (m_allocSize > m_growBy)
        Allocate(m_growBy);
}

void TStringBufferGeneric::SetGrowBy(int growBy)
{
    m_growBy = std::max(growBy, kMinGrowBy);
    Allocate(ComputeAllocSize(m_length));
}

void TStringBufferGeneric::Write(CFile& file) const
{
    if (IsEmpty())
        return;
    if (IsUnicode()) {
        TStringBufferA narrow;
        narrow.Append(*this);
        narrow.Write(file);
    } else {
        file.Write(m_data, m_length);
    }
}

void TStringBufferGeneric::WriteAndEmpty(CFile& file)
{
    if (m_length >= m_growBy / 2) {
        Write(file);
        Empty();
    }
}

int TStringBufferGeneric::Read(CFile& file, int count)
{
    if (count < 1)
        return 0;
    return IsUnicode() ? ReadWide(file, count) : ReadNarrow(file, count);
}

int TStringBufferGeneric::ReadNarrow(CFile& file, int count)
{
    Reallocate(count);
    char* target = GetData(m_length);
    try {
        count = static_cast<int>(file.Read(target, count));
    } catch (const CException&) {
        Terminate(m_length);
        throw;
    }
    std::replace(target, target + count, '\0', ' ');
    Terminate(m_length + count);
    return count;
}

int TStringBufferGeneric::ReadWide(CFile& file, int count)
{
    CString bytes = FileRead(file, count);
    while (IncompleteTailSize(bytes.View()) > 0) {
        const CString next = FileRead(file, 1);
        if (next.IsEmpty())
            break;
        bytes += next;
    }
    const int oldLength = m_length;
    Append(bytes);
    return m_length - oldLength;
}

template <class Char, class String>
TStringBuffer<Char, String>& TStringBuffer<Char, String>::operator=(const Char* text)
{
    ProtectedAssign(text, Length(text));
    return *this;
}

template <class Char, class String>
TStringBuffer<Char, String>& TStringBuffer<Char, String>::operator=(const String& text)
{
    ProtectedAssign(text.GetString(), text.GetLength());
    return *this;
}

template <class Char, class String>
TStringBuffer<Char, String>& TStringBuffer<Char, String>::operator+=(Char ch)
{
    ProtectedPutChar(static_cast<char16_t>(ch));
    return *this;
}

template <class Char, class String>
TStringBuffer<Char, String>& TStringBuffer<Char, String>::operator+=(const Char* text)
{
    Append(text);
    return *this;
}

template <class Char, class String>
TStringBuffer<Char, String>& TStringBuffer<Char, String>::operator+=(const String& text)
{
    Append(text);
    return *this;
}

template <class Char, class String>
TStringBuffer<Char, String>& TStringBuffer<Char, String>::operator+=(const TStringBuffer& text)
{
    Append(text);
    return *this;
}

template <class Char, class String>
void TStringBuffer<Char, String>::SetAt(int index, Char ch)
{
    if (index >= 0 && index < GetLength())
        SetChar(index, static_cast<char16_t>(ch));
}

template <class Char, class String>
int TStringBuffer<Char, String>::Find(Char ch, int start) const
{
    return ToIndex(std::basic_string_view<Char>(GetString(), GetLength()).find(ch, start));
}

template <class Char, class String>
int TStringBuffer<Char, String>::Find(const Char* text, int start) const
{
    if (start >= GetLength())
        return -1;
    return ToIndex(std::basic_string_view<Char>(GetString(), GetLength()).find(text, start));
}

template <class Char, class String>
int TStringBuffer<Char, String>::FindOneOf(const Char* set, int start) const
{
    return ToIndex(std::basic_string_view<Char>(GetString(), GetLength()).find_first_of(set, start));
}

template class TStringBuffer<char, CString>;
template class TStringBuffer<char16_t, CStringW>;

} // namespace CorvuIO
