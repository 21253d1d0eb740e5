#include "plugins/avq/chain/token_reader.h"

#include "plugins/avq/chain/failure.h"
#include "plugins/common/numbers.h"
#include "plugins/common/tokens.h"

#include <istream>
#include <utility>

namespace Chain {

namespace {

constexpr std::size_t kMaxTextLength = 1024;

bool IsLineEnd(int character)
{
    return character == '\n' || character == '\r';
}

} // namespace

std::optional<std::int32_t> ParseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return PluginCommon::ParseNumber<std::int32_t>(text);
}

TTokenReader::TTokenReader(std::istream& file, std::string name) : m_file(file), m_name(std::move(name)) {}

void TTokenReader::SkipLine()
{
    ReadUntil(IsLineEnd, "line");
}

std::string TTokenReader::Next()
{
    return AtEnd() ? std::string() : ReadUntil(PluginCommon::IsSpace, "word");
}

std::int32_t TTokenReader::Number(const std::string& what)
{
    const std::optional<std::int32_t> number = ParseNumber(Next());
    if (!number)
        Fail(what + " expected");
    return *number;
}

std::int32_t TTokenReader::Number(const std::string& what, std::int32_t lowest, std::int32_t highest)
{
    const std::int32_t number = Number(what);
    if (number < lowest || number > highest)
        Fail(what + " " + std::to_string(number) + " is out of range");
    return number;
}

bool TTokenReader::AtEnd()
{
    const bool atEnd = PluginCommon::SkipSpace(m_file);
    if (m_file.bad())
        Fail("cannot be read");
    return atEnd;
}

void TTokenReader::Fail(const std::string& problem) const
{
    throw TFailure(m_name + ": " + problem + "!\n");
}

std::string TTokenReader::ReadUntil(bool (*isEnd)(int), const char* what)
{
    std::optional<std::string> text = PluginCommon::ReadRun(m_file, kMaxTextLength, isEnd);
    if (m_file.bad())
        Fail("cannot be read");
    if (!text)
        Fail(std::string("a ") + what + " has more than " + std::to_string(kMaxTextLength) + " characters");
    return *std::move(text);
}

} // namespace Chain
