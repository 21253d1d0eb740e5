#include "corvu/foundation/containers/memory_bulk.h"

#include "platform/exception.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Corvu {

void* TMemoryBulk::Allocate(int size)
{
    if (size < 1)
        return nullptr;
    if (size > m_bytesLeft)
        AllocateBlock(std::max(size, m_defaultSize));
    m_bytesLeft -= size;
    return std::exchange(m_next, m_next + size);
}

void TMemoryBulk::AllocateBlock(int size)
{
    if (size < 1)
        return;
    std::unique_ptr<char[]> block(new (std::nothrow) char[size]);
    if (!block)
        throw CMemoryException();
    m_next = m_blocks.emplace_back(std::move(block)).get();
    m_bytesLeft = size;
}

void TMemoryBulk::SetDefaultAlloc(int size)
{
    m_defaultSize = std::max(size, kSmallestDefault);
}

void TMemoryBulk::Clear()
{
    m_blocks.clear();
    m_next = nullptr;
    m_bytesLeft = 0;
}

} // namespace Corvu
