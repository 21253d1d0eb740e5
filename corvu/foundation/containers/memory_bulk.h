#pragma once

#include <memory>
#include <vector>

namespace Corvu {

/// A bump allocator: hands out consecutive, unaligned pieces of large blocks and frees them all at once.
/// A block that cannot be had throws CMemoryException.
class TMemoryBulk
{
public:
    TMemoryBulk() = default;
    TMemoryBulk(const TMemoryBulk&) = delete;
    TMemoryBulk& operator=(const TMemoryBulk&) = delete;

    /// A piece that is valid until Clear; null for a size below 1.
    void* Allocate(int size);
    /// Starts a block of exactly this size, leaving the rest of the current one unused.
    void AllocateBlock(int size);
    /// The size of the blocks that Allocate starts; at least 64 KiB.
    void SetDefaultAlloc(int size);
    void Clear();

    /// The bytes that the current block still has.
    int GetBytesLeft() const { return m_bytesLeft; }

private:
    static constexpr int kSmallestDefault = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    int m_bytesLeft = 0;
    int m_defaultSize = 256 * 1024;
};

} // namespace Corvu
