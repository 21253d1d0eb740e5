#include "mirel/model/record/record_line.h"

#include "platform/archive.h"
#include "platform/ascii.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int kMaxIndent = 20;
constexpr std::size_t kKeyWidth = 19;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void WriteLine(CArchive& archive, std::string line)
{
    line += kLineEnd;
    archive.Write(line.data(), line.size());
}

/// Reads up to the end of the next key, and returns the byte that ended it.
int ReadKey(CArchive& archive, std::string& key)
{
    int byte = ReadRecordByte(archive);
    for (; byte != kEndOfRecords && byte != ':'; byte = ReadRecordByte(archive)) {
        if (!Ascii::IsSpace(byte))
            key += char(byte);
        else if (!key.empty())
            break;
        if (key == kByteOrderMark)
            key.clear();
    }
    return byte;
}

std::string ReadValue(CArchive& archive, int byteAfterKey)
{
    int byte = byteAfterKey == ':' ? ' ' : byteAfterKey;
    while (byte == ' ' || byte == '\t')
        byte = ReadRecordByte(archive);

    std::string value;
    for (; byte != '\r' && byte != '\n' && byte != kEndOfRecords; byte = ReadRecordByte(archive))
        value += char(byte);
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ')
        value.pop_back();
    return value;
}

} // namespace

void WriteRecordLine(CArchive& archive, int indent, const char* key, const char* value)
{
    const std::string_view keyText = key;
    std::string line(std::size_t(std::clamp(indent, 0, kMaxIndent)), ' ');
    line.append(keyText).append(":");
    if (value && *value)
        line.append(kKeyWidth - std::min(keyText.size(), kKeyWidth), ' ').append(value);
    WriteLine(archive, std::move(line));
}

void WriteRecordInt(CArchive& archive, int indent, const char* key, long long value)
{
    WriteRecordLine(archive, indent, key, std::to_string(value).c_str());
}

void WriteRecordEnd(CArchive& archive)
{
    WriteLine(archive, {});
}

int ReadRecordByte(CArchive& archive)
{
    return archive.ReadByte();
}

bool ReadRecordLine(CArchive& archive, CString& key, CString& value)
{
    std::string keyText;
    const int byteAfterKey = ReadKey(archive, keyText);
    key = keyText.c_str();
    value = keyText.empty() ? "" : ReadValue(archive, byteAfterKey).c_str();
    return keyText.empty();
}
