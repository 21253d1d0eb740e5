#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace CorvuPrivate {

/// Memory that starts as zeros. The pages of a large block cost nothing until they are written, so a block
/// may be sized for the most that could come.
class TZeroedBlock
{
public:
    TZeroedBlock() = default;
    /// Throws CMemoryException when the product overflows or cannot be had.
    TZeroedBlock(std::size_t count, std::size_t width);

    char* GetData() const { return m_data.get(); }

private:
    struct TFree
    {
        void operator()(char* data) const { std::free(data); }
    };

    std::unique_ptr<char, TFree> m_data;
};

} // namespace CorvuPrivate
