#include "corvu/foundation/io/storage.h"

#include "platform/exception.h"

#include <bit>
#include <cerrno>
#include <cstring>

namespace CorvuIO {

namespace {

// A block is its length, as a little-endian 32-bit number, followed by its data.
static_assert(std::endian::native == std::endian::little && sizeof(int) == 4);
constexpr std::int64_t kLengthSize = sizeof(int);

} // namespace

int TStorage::Write(const void* data, int size, int position)
{
    if (size < 0)
        AfxThrowInvalidArgException();

    std::int64_t place = GetLength();
    if (position >= 0) {
        const int oldSize = GetBlockSize(position);
        const bool isLast = position + kLengthSize + oldSize >= place;
        if (size <= oldSize || isLast)
            place = position;
    }
    if (place + kLengthSize + size > INT32_MAX)
        throw CFileException(EFBIG, GetFilePath());

    Seek(place);
    CFile::Write(&size, sizeof size);
    CFile::Write(data, size);
    return static_cast<int>(place);
}

int TStorage::Write(const char* text, int position)
{
    return text && *text ? Write(text, static_cast<int>(std::strlen(text)) + 1, position) : kNoBlock;
}

int TStorage::GetBlockSize(int position)
{
    int size = 0;
    Seek(position);
    ReadWhole(&size, sizeof size);
    if (size < 0 || position + kLengthSize + size > GetLength())
        throw CFileException(CFileException::kBadContents, GetFilePath());
    return size;
}

void TStorage::Read(void* buffer, int position)
{
    ReadWhole(buffer, GetBlockSize(position));
}

std::vector<char> TStorage::Read(int position)
{
    std::vector<char> block(GetBlockSize(position));
    ReadWhole(block.data(), block.size());
    return block;
}

void TStorage::Read(CString& text, int position)
{
    std::vector<char> block = position < 0 ? std::vector<char>() : Read(position);
    block.push_back('\0');
    text = block.data();
}

void TStorage::Clear(int size)
{
    if (GetLength() > size)
        SetLength(size);
}

void TStorage::ReadWhole(void* buffer, std::size_t size)
{
    if (CFile::Read(buffer, size) != size)
        throw CFileException(CFileException::kBadContents, GetFilePath());
}

} // namespace CorvuIO
