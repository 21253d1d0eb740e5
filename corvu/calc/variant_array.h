#pragma once

#include "platform/ole_variant.h"

#include <vector>

namespace Corvu {

/// A growable array of variants that lie side by side and never move, so references into it stay valid.
/// It reserves addresses for its largest size; memory is taken only as it fills.
/// Growing beyond that size throws CExcMessage, an index outside the array CInvalidArgException.
class COleVariantArray
{
public:
    static constexpr int kMaxSize = 1 << 20;

    COleVariantArray() = default;
    COleVariantArray(const COleVariantArray& other) { *this = other; }
    COleVariantArray& operator=(const COleVariantArray& other);

    int GetSize() const { return static_cast<int>(m_items.size()); }
    /// New elements are empty.
    void SetSize(int size);

    void Add(COleVariant value)
    {
        if (m_items.size() == m_items.capacity()) [[unlikely]]
            MakeRoomFor(GetSize() + 1);
        m_items.push_back(std::move(value));
    }

    COleVariant& operator[](int index) { return m_items[Checked(index)]; }
    const COleVariant& operator[](int index) const { return m_items[Checked(index)]; }
    const COleVariant* GetData() const { return m_items.data(); }

private:
    void MakeRoomFor(int size);

    std::size_t Checked(int index) const
    {
        if (index < 0 || index >= GetSize()) [[unlikely]]
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    std::vector<COleVariant> m_items;
};

} // namespace Corvu
