#include "platform/variant_storage.h"

#include "platform/text_codec.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constinit std::atomic<std::size_t> bytesInUse = 0;

/// Zero-filled memory that counts against kVariantMemoryLimit; null for no bytes.
void* Allocate(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    void* block = (bytesInUse += bytes) <= kVariantMemoryLimit ? std::calloc(bytes, 1) : nullptr;
    if (!block) {
        bytesInUse -= bytes;
        throw CMemoryException();
    }
    return block;
}

void Release(void* block, std::size_t bytes)
{
    if (block) {
        std::free(block);
        bytesInUse -= bytes;
    }
}

std::size_t ElementSize(TVarType type)
{
    switch (type) {
    case VT_EMPTY:
        return 0;
    case VT_UI1:
        return sizeof(std::uint8_t);
    case VT_I2:
        return sizeof(std::int16_t);
    case VT_I4:
        return sizeof(int);
    case VT_I8:
        return sizeof(std::int64_t);
    case VT_R8:
        return sizeof(double);
    case VT_BSTR:
        return sizeof(COleString);
    default:
        AfxThrowInvalidArgException();
    }
}

QLocale CollationLocale()
{
    const QLocale locale = QLocale::system().collation();
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

COleString& COleString::operator=(COleString other) noexcept
{
    Swap(other);
    return *this;
}

COleString::~COleString()
{
    Release(m_data, m_capacity * sizeof(char16_t));
}

CString COleString::ToNarrow() const
{
    return Narrow(CStringW(View()));
}

void COleString::Append(std::u16string_view text)
{
    const std::size_t length = m_length + text.size();
    COleString former; // keeps the old block, in which the text may lie, until the copy is made
    if (length > static_cast<std::size_t>(m_capacity)) {
        const std::size_t capacity = std::max<std::size_t>(length, m_capacity + m_capacity / 2);
        former.m_data = static_cast<char16_t*>(Allocate(capacity * sizeof(char16_t)));
        former.m_capacity = static_cast<int>(capacity);
        former.m_length = m_length;
        std::ranges::copy(View(), former.m_data);
        Swap(former);
    }
    std::ranges::copy(text, m_data + m_length);
    m_length = static_cast<int>(length);
}

void COleString::Swap(COleString& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_length, other.m_length);
    std::swap(m_capacity, other.m_capacity);
}

int VarBstrCmp(std::u16string_view first, std::u16string_view second)
{
    if (first == second)
        return 0;
    thread_local const QCollator collator(CollationLocale());
    const int order = collator.compare(QStringView(first), QStringView(second));
    const bool less = order != 0 ? order < 0 : first < second;
    return less ? -1 : 1;
}

COleSafeArray::COleSafeArray(TVarType elementType, int count) : m_count(count), m_elementType(elementType)
{
    if (count < 0)
        AfxThrowInvalidArgException();
    m_data = Allocate(GetByteCount());
    if (m_elementType == VT_BSTR)
        std::uninitialized_default_construct_n(static_cast<COleString*>(m_data), m_count);
}

COleSafeArray::COleSafeArray(const COleSafeArray& other) : COleSafeArray(other.m_elementType, other.m_count)
{
    if (m_elementType == VT_BSTR)
        std::ranges::copy(other.GetElements<COleString>(), GetElements<COleString>().begin());
    else if (m_data)
        std::memcpy(m_data, other.m_data, GetByteCount());
}

COleSafeArray::COleSafeArray(COleSafeArray&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_count(std::exchange(other.m_count, 0)),
      m_elementType(other.m_elementType)
{}

COleSafeArray::~COleSafeArray()
{
    if (m_elementType == VT_BSTR)
        std::ranges::destroy(GetElements<COleString>());
    Release(m_data, GetByteCount());
}

void* COleSafeArray::GetElementAddress(int index) const
{
    if (index < 0 || index >= m_count)
        AfxThrowInvalidArgException();
    return static_cast<std::byte*>(m_data) + index * ElementSize(m_elementType);
}

std::size_t COleSafeArray::GetByteCount() const
{
    return m_count * ElementSize(m_elementType);
}
