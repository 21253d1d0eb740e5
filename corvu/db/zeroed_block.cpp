#include "corvu/db/zeroed_block.h"

#include "platform/exception.h"

namespace CorvuPrivate {

TZeroedBlock::TZeroedBlock(std::size_t count, std::size_t width)
    : m_data(static_cast<char*>(std::calloc(count, width)))
{
    if (!m_data && count > 0 && width > 0)
        throw CMemoryException();
}

} // namespace CorvuPrivate
