#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace PluginCommon {

/// White space as the C locale knows it: blank, tab, line feed, vertical tab, form feed and carriage return.
bool IsSpace(int character);

/// Takes the white space at the reading place. Returns whether the stream ends there.
bool SkipSpace(std::istream& file);

/// Takes the characters up to the first for which `isEnd` holds, which stays unread, or up to the end of the
/// stream. None when there are more than `longest`. A read error leaves the stream bad.
std::optional<std::string> ReadRun(std::istream& file, std::size_t longest, bool (*isEnd)(int) = IsSpace);

/// The next token, a run of characters between white space; empty at the end of the stream. None when it
/// has more than `longest` characters.
std::optional<std::string> ReadToken(std::istream& file, std::size_t longest);

} // namespace PluginCommon
