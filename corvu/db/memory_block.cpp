#include "corvu/db/memory_block.h"

#include "platform/exception.h"

namespace CorvuPrivate {

TMemoryBlock::TMemoryBlock(std::size_t count, std::size_t width)
    : m_data(static_cast<char*>(std::calloc(count, width)))
{
    if (!m_data && count > 0 && width > 0)
        throw CMemoryException();
}

void TMemoryBlock::Grow(std::size_t count, std::size_t width)
{
    std::size_t bytes = 0;
    void* grown = __builtin_mul_overflow(count, width, &bytes) ? nullptr : std::realloc(m_data.get(), bytes);
    if (!grown)
        throw CMemoryException();
    m_data.release();
    m_data.reset(static_cast<char*>(grown));
}

} // namespace CorvuPrivate
