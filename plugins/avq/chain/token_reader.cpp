#include "plugins/avq/chain/token_reader.h"

#include "plugins/avq/chain/failure.h"

#include <charconv>
#include <istream>
#include <utility>

namespace Chain {

namespace {

constexpr std::size_t kMaxTextLength = 1024;
constexpr int kEndOfFile = std::istream::traits_type::eof();

bool IsSpace(int character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

} // namespace

std::optional<std::int32_t> ParseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

TTokenReader::TTokenReader(std::istream& file, std::string name) : m_file(file), m_name(std::move(name)) {}

void TTokenReader::SkipLine()
{
    ReadUntil([](int character) { return character == '\n' || character == '\r'; }, "line");
}

std::string TTokenReader::Next()
{
    return AtEnd() ? std::string() : ReadUntil(IsSpace, "word");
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
    while (IsSpace(m_file.peek()))
        m_file.get();
    if (m_file.bad())
        Fail("cannot be read");
    return m_file.peek() == kEndOfFile;
}

void TTokenReader::Fail(const std::string& problem) const
{
    throw TFailure(m_name + ": " + problem + "!\n");
}

std::string TTokenReader::ReadUntil(bool (*isEnd)(int), const char* what)
{
    std::string text;
    for (int next = m_file.peek(); next != kEndOfFile && !isEnd(next); next = m_file.peek()) {
        if (text.size() == kMaxTextLength)
            Fail(std::string("a ") + what + " has more than " + std::to_string(kMaxTextLength) +
                 " characters");
        text += static_cast<char>(m_file.get());
    }
    if (m_file.bad())
        Fail("cannot be read");
    return text;
}

} // namespace Chain
