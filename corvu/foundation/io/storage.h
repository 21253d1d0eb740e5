#pragma once

#include "corvu/foundation/io/file_temp.h"

#include <vector>

namespace CorvuIO {

/// Blocks of any length in a temporary file, each known by its position there. Freed space is not reused.
/// A position at which no whole block stands, and a store that would pass 2 GiB, throw CFileException.
class TStorage : public TFileTemp
{
public:
    /// As a position: no block, or for writing, a new one.
    static constexpr int kNoBlock = -1;

    explicit TStorage(const char* prefix) : TFileTemp(prefix, true, shareDenyWrite) {}

    /// Replaces the block at the position. Returns its position now: one that has grown may have moved.
    int Write(const void* data, int size, int position);
    /// An empty text takes no block.
    int Write(const char* text, int position);

    int GetBlockSize(int position);
    /// The buffer must hold GetBlockSize bytes.
    void Read(void* buffer, int position);
    std::vector<char> Read(int position);
    /// No block gives the empty text.
    void Read(CString& text, int position);

    /// Cuts the store to that many bytes when it is longer.
    void Clear(int size = 0);

private:
    using CFile::Read;
    using CFile::Write;

    void ReadWhole(void* buffer, std::size_t size);
};

} // namespace CorvuIO
