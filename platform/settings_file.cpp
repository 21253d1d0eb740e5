#include "platform/settings_file.h"

#include "platform/exception.h"
#include "platform/safe_file.h"

#include <cerrno>
#include <charconv>
#include <sstream>

namespace {

constexpr std::string_view kReservedInTexts = "%";
constexpr std::string_view kReservedInNames = "%=[;#";

CString Escape(const CString& text, std::string_view reserved)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (int index = 0; index < text.GetLength(); ++index) {
        const char c = text[index];
        const bool outerBlank = c == ' ' && (index == 0 || index == text.GetLength() - 1);
        if (outerBlank || Ascii::IsCntrl(c) || reserved.find(c) != std::string_view::npos)
            escaped += {'%', kHexDigits[c / 16], kHexDigits[c % 16]};
        else
            escaped += c;
    }
    return escaped;
}

std::optional<int> ParseNumber(std::string_view digits, int base)
{
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

CString Unescape(const CString& escaped)
{
    CString text;
    for (int index = 0; index < escaped.GetLength(); ++index) {
        if (escaped[index] == '%' && Ascii::IsXDigit(escaped[index + 1]) &&
            Ascii::IsXDigit(escaped[index + 2])) {
            text += static_cast<char>(*ParseNumber(escaped.View().substr(index + 1, 2), 16));
            index += 2;
        } else {
            text += escaped[index];
        }
    }
    return text;
}

/// What stands between the two characters at the text's ends, if they are there.
std::optional<CString> Enclosed(const CString& text, char open, char close)
{
    if (text.GetLength() < 2 || text[0] != open || text[text.GetLength() - 1] != close)
        return std::nullopt;
    return Unescape(text.Mid(1, text.GetLength() - 2));
}

void ParseValue(const CString& line, TSettingsFile::TValues& values)
{
    const int equals = line.Find('=');
    if (equals < 0 || line[0] == ';' || line[0] == '#')
        return;
    const CString name = Unescape(line.Left(equals).Trim());
    const CString value = line.Mid(equals + 1).Trim();
    if (const auto text = Enclosed(value, '"', '"'))
        values[name] = *text;
    else if (const auto number = ParseNumber(value.View(), 10))
        values[name] = *number;
}

CString FormatValue(const TRegValue& value)
{
    if (const CString* text = std::get_if<CString>(&value))
        return '"' + Escape(*text, kReservedInTexts) + '"';
    return std::to_string(std::get<int>(value));
}

std::string ReadIfPresent(const CString& path)
{
    CFile file;
    if (int error = 0; !file.Open(path, CFile::modeRead, &error)) {
        if (error == ENOENT || error == ENOTDIR)
            return {};
        throw CFileException(error, path);
    }
    std::string bytes(file.GetLength(), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

} // namespace

TSettingsFile TSettingsFile::Load(const CString& path)
{
    TSettingsFile settings;
    TValues* values = nullptr;
    std::istringstream lines(ReadIfPresent(path));
    for (std::string bytes; std::getline(lines, bytes);) {
        const CString line = CString(bytes).Trim();
        if (const auto key = Enclosed(line, '[', ']'))
            values = &settings.keys[*key];
        else if (values)
            ParseValue(line, *values);
    }
    return settings;
}

void TSettingsFile::Save(const CString& path) const
{
    CString text;
    for (const auto& [key, values] : keys) {
        text += (text.IsEmpty() ? "[" : "\n[") + Escape(key, kReservedInTexts) + "]\n";
        for (const auto& [name, value] : values)
            text += Escape(name, kReservedInNames) + "=" + FormatValue(value) + "\n";
    }

    CSafeFile file(path);
    file.Write(text.GetString(), text.GetLength());
    file.Commit();
}
