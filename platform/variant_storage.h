#pragma once

#include "platform/cstring.h"
#include "platform/exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// The type code of a COleVariant: one of the base codes, with or without the flags.
using TVarType = std::uint16_t;

inline constexpr TVarType VT_EMPTY = 0;
inline constexpr TVarType VT_I2 = 2;
inline constexpr TVarType VT_I4 = 3;
inline constexpr TVarType VT_R8 = 5;
inline constexpr TVarType VT_BSTR = 8;
inline constexpr TVarType VT_VARIANT = 12; ///< only with VT_BYREF
inline constexpr TVarType VT_UI1 = 17;
inline constexpr TVarType VT_I8 = 20;
inline constexpr TVarType VT_ARRAY = 0x2000;
inline constexpr TVarType VT_BYREF = 0x4000;

/// The bytes that the strings and arrays of all variants may take together; a request beyond that throws
/// CMemoryException. The system itself would rather kill a runaway script's process than refuse it memory.
inline constexpr std::size_t kVariantMemoryLimit = std::size_t{1} << 30;

/// The text of a variant, in UTF-16 units.
class COleString
{
public:
    COleString() = default;
    explicit COleString(std::u16string_view text) { Append(text); }
    COleString(const COleString& other) : COleString(other.View()) {}
    COleString(COleString&& other) noexcept { Swap(other); }
    COleString& operator=(COleString other) noexcept;
    ~COleString();

    std::u16string_view View() const { return {m_data, static_cast<std::size_t>(m_length)}; }
    int GetLength() const { return m_length; }
    CString ToNarrow() const;

    /// The text may be a part of this string.
    void Append(std::u16string_view text);

private:
    void Swap(COleString& other) noexcept;

    char16_t* m_data = nullptr;
    int m_length = 0;
    int m_capacity = 0;
};

/// -1, 0 or 1 by the alphabet of the user's locale, or the English one. Only identical texts are equal.
int VarBstrCmp(std::u16string_view first, std::u16string_view second);

/// The type code under which a variant holds a T.
template <class T>
inline constexpr TVarType kVarTypeOf = T::kNotAVariantType;
template <>
inline constexpr TVarType kVarTypeOf<std::uint8_t> = VT_UI1;
template <>
inline constexpr TVarType kVarTypeOf<std::int16_t> = VT_I2;
template <>
inline constexpr TVarType kVarTypeOf<int> = VT_I4;
template <>
inline constexpr TVarType kVarTypeOf<std::int64_t> = VT_I8;
template <>
inline constexpr TVarType kVarTypeOf<double> = VT_R8;
template <>
inline constexpr TVarType kVarTypeOf<COleString> = VT_BSTR;

/// The array of a variant: a fixed number of elements of one base type, which never move.
class COleSafeArray
{
public:
    /// The elements are zero or empty.
    COleSafeArray(TVarType elementType, int count);
    COleSafeArray(const COleSafeArray& other);
    COleSafeArray(COleSafeArray&& other) noexcept;
    COleSafeArray& operator=(const COleSafeArray&) = delete;
    ~COleSafeArray();

    TVarType GetElementType() const { return m_elementType; }
    int GetCount() const { return m_count; }

    /// Throws CInvalidArgException unless the elements are of type T.
    template <class T>
    std::span<T> GetElements() const
    {
        if (m_elementType != kVarTypeOf<T>)
            AfxThrowInvalidArgException();
        return {static_cast<T*>(m_data), static_cast<std::size_t>(m_count)};
    }

    /// Null in an array of VT_EMPTY. An index outside the array throws CInvalidArgException.
    void* GetElementAddress(int index) const;

private:
    std::size_t GetByteCount() const;

    void* m_data = nullptr;
    int m_count;
    TVarType m_elementType;
};
