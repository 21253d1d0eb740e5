#pragma once

#include "platform/exception.h"
#include "platform/variant_storage.h"

#include <cstdint>
#include <utility>

/// A value that cannot be converted to the type asked for.
class COleException : public CException
{
public:
    COleException() : CException("The value cannot be converted to that type.") {}
    const char* GetClassName() const override { return "COleException"; }
};

/// A value of one of a few types, an array of such values, or a reference to either. Copying a value copies
/// its string or array; copying a reference gives another reference to the same place. That place must
/// outlive the reference and keep its type.
///
/// Every access checks the type code and throws CInvalidArgException when it does not fit.
class COleVariant
{
public:
    COleVariant() {}
    COleVariant(bool value) : COleVariant(static_cast<std::uint8_t>(value)) {}
    COleVariant(std::uint8_t value) : m_type(VT_UI1), m_plain{.byte = value} {}
    COleVariant(std::int16_t value) : m_type(VT_I2), m_plain{.int16 = value} {}
    COleVariant(int value) : m_type(VT_I4), m_plain{.int32 = value} {}
    COleVariant(std::int64_t value) : m_type(VT_I8), m_plain{.int64 = value} {}
    COleVariant(double value) : m_type(VT_R8), m_plain{.real = value} {}
    COleVariant(const char* text);
    COleVariant(COleString text) : m_type(VT_BSTR), m_string(std::move(text)) {}
    COleVariant(COleSafeArray array) : m_type(VT_ARRAY | array.GetElementType()), m_array(std::move(array)) {}
    /// Any other pointer would pass for a bool.
    COleVariant(const void*) = delete;

    COleVariant(const COleVariant& other) : m_type(other.m_type)
    {
        if (OwnsMemory())
            CopyMemoryOf(other);
        else
            m_plain = other.m_plain;
    }
    COleVariant(COleVariant&& other) noexcept { Take(other); }
    COleVariant& operator=(COleVariant other) noexcept
    {
        Clear();
        Take(other);
        return *this;
    }
    ~COleVariant() { Clear(); }

    /// A typed reference to this variant's value, or a copy when it is a reference itself. The reference to
    /// an empty variant leads nowhere.
    COleVariant MakeReference()
    {
        return IsReference() ? *this : COleVariant(m_type, m_type == VT_EMPTY ? nullptr : &m_plain);
    }
    /// A reference to the whole variant, through which its type can be changed.
    COleVariant MakeVariantReference() { return {VT_VARIANT, this}; }
    /// A typed reference to an element of the array that this variant holds or refers to.
    COleVariant MakeElementReference(int index) const;

    TVarType GetType() const { return m_type; }
    /// The type code without VT_BYREF.
    TVarType GetValueType() const { return m_type & ~VT_BYREF; }
    bool IsReference() const { return (m_type & VT_BYREF) != 0; }

    /// The value, whether it is held or referred to.
    template <class T>
    const T& Get() const
    {
        return m_type == kVarTypeOf<T> ? *static_cast<const T*>(GetOwnAddress()) : GetTarget<T>();
    }

    /// The place that a typed reference refers to.
    template <class T>
    T& GetTarget() const
    {
        return *static_cast<T*>(GetTargetAddress(kVarTypeOf<T>));
    }

    /// The variant that a reference to a whole variant refers to.
    COleVariant& GetTargetVariant() const { return *static_cast<COleVariant*>(GetTargetAddress(VT_VARIANT)); }
    /// The array, whether it is held or referred to.
    const COleSafeArray& GetArray() const;

    /// A copy of the value that is no reference.
    COleVariant GetPlainValue() const;
    /// The value as ChangeType(VT_BSTR) makes it.
    COleString ToText() const;

    /// Makes the variant a plain value of that type, or throws COleException and leaves it as it was.
    /// Whatever the locale, a real is written with a point and up to 15 digits ("?" when it is not finite)
    /// and a text must be one decimal number between optional blanks. Halves round to the even integer.
    void ChangeType(TVarType type);

    void Clear()
    {
        if (OwnsMemory())
            FreeMemory();
        m_type = VT_EMPTY;
    }

private:
    union TPlain {
        std::int64_t int64;
        std::uint8_t byte;
        std::int16_t int16;
        int int32;
        double real;
        void* target;
    };

    COleVariant(TVarType type, void* target) : m_type(type | VT_BYREF), m_plain{.target = target} {}

    bool OwnsMemory() const { return m_type == VT_BSTR || (m_type & (VT_ARRAY | VT_BYREF)) == VT_ARRAY; }
    const void* GetOwnAddress() const { return &m_plain; }
    void* GetTargetAddress(TVarType type) const
    {
        if (m_type != (type | VT_BYREF) || !m_plain.target) [[unlikely]]
            AfxThrowInvalidArgException();
        return m_plain.target;
    }

    void Take(COleVariant& other) noexcept
    {
        m_type = other.m_type;
        if (OwnsMemory())
            TakeMemoryOf(other);
        else
            m_plain = other.m_plain;
    }
    void CopyMemoryOf(const COleVariant& other);
    void TakeMemoryOf(COleVariant& other) noexcept;
    void FreeMemory() noexcept;

    TVarType m_type = VT_EMPTY;
    union {
        TPlain m_plain{};
        COleString m_string;
        COleSafeArray m_array;
    };
};
