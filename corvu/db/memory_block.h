#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace CorvuPrivate {

/// Room for count elements of a width. The pages of a large block cost nothing until they are written, and
/// are not copied when it grows. A size that overflows or cannot be had throws CMemoryException.
class TMemoryBlock
{
public:
    TMemoryBlock() = default;
    /// Filled with zeros.
    TMemoryBlock(std::size_t count, std::size_t width);

    /// Keeps the contents; what is added is not cleared.
    void Grow(std::size_t count, std::size_t width);

    char* GetData() const { return m_data.get(); }

private:
    struct TFree
    {
        void operator()(char* data) const { std::free(data); }
    };

    std::unique_ptr<char, TFree> m_data;
};

} // namespace CorvuPrivate
