#include "plugins/common/tokens.h"

#include <istream>

namespace PluginCommon {

namespace {

constexpr int kEndOfFile = std::istream::traits_type::eof();

} // namespace

bool IsSpace(int character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool SkipSpace(std::istream& file)
{
    while (IsSpace(file.peek()))
        file.get();
    return file.peek() == kEndOfFile;
}

std::optional<std::string> ReadRun(std::istream& file, std::size_t longest, bool (*isEnd)(int))
{
    std::string run;
    for (int next = file.peek(); next != kEndOfFile && !isEnd(next); next = file.peek()) {
        if (run.size() == longest)
            return std::nullopt;
        run += static_cast<char>(file.get());
    }
    return run;
}

std::optional<std::string> ReadToken(std::istream& file, std::size_t longest)
{
    SkipSpace(file);
    return ReadRun(file, longest);
}

} // namespace PluginCommon
