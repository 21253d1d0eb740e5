#include "mirel/model/word_sum.h"

#include "platform/exception.h"
#include "platform/file.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

std::uint32_t SumWords(const std::string& bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        sum += std::uint32_t(static_cast<unsigned char>(bytes[i])) << (i % 2 * 8);
    return sum;
}

} // namespace

std::string ReadWordSum(CFile& file, TWordSum& check, bool store)
{
    const CFileException badContents(CFileException::kBadContents, file.GetFilePath());
    const std::uint64_t end = file.GetLength();
    const std::uint64_t length = end - std::min<std::uint64_t>(file.GetPosition(), end);
    if (length > std::numeric_limits<std::uint32_t>::max() || (!store && length != check.length))
        throw badContents;

    std::string bytes;
    try {
        bytes.resize(length);
    } catch (const std::bad_alloc&) {
        throw badContents;
    }
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        throw badContents;

    const TWordSum found{std::uint32_t(length), SumWords(bytes)};
    if (store)
        check = found;
    else if (found != check)
        throw badContents;
    return bytes;
}
