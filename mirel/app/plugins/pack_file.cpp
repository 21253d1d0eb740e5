#include "mirel/app/plugins/pack_file.h"

#include "corvu/foundation/text/messages.h"
#include "mirel/app/plugins/plugin_files.h"
#include "mirel/model/word_sum.h"
#include "mirel/res/plugins_texts.h"
#include "platform/exception.h"
#include "platform/safe_file.h"

#include <QtEndian>

#include <algorithm>

// A pack is the title, the vendor, one record for each plug-in, an empty string, the number of files, the
// length and the word sum of the data block, and that block. Integers have 32 bits and are little-endian; a
// string is its size and its bytes, both with the closing zero.

namespace {

constexpr std::uint32_t kMaxStringSize = 4095;
constexpr int kMaxFileCount = 1024;

void Require(bool condition, const CFile& pack)
{
    if (!condition)
        throw CFileException(CFileException::kBadContents, pack.GetFilePath());
}

void WriteInt(CFile& pack, std::uint32_t value)
{
    value = qToLittleEndian(value);
    pack.Write(&value, sizeof value);
}

std::uint32_t ReadInt(CFile& pack)
{
    std::uint32_t value = 0;
    Require(pack.Read(&value, sizeof value) == sizeof value, pack);
    return qFromLittleEndian(value);
}

void WriteString(CFile& pack, const CString& text)
{
    const std::uint32_t size = text.GetLength() + 1;
    Require(size <= kMaxStringSize, pack);
    WriteInt(pack, size);
    pack.Write(text.GetString(), size);
}

CString ReadString(CFile& pack)
{
    const std::uint32_t size = ReadInt(pack);
    Require(size >= 1 && size <= kMaxStringSize, pack);
    std::string bytes(size, '\0');
    Require(pack.Read(bytes.data(), size) == size && bytes.find('\0') == size - 1, pack);
    return bytes.c_str();
}

bool IsSound(const TPackHeader& header)
{
    const auto hasSoundNames = [](const TPlugin& plugin) {
        return !plugin.m_name.IsEmpty() && std::ranges::all_of(GetPluginFiles(plugin), IsPlainName);
    };
    return IsPlainName(header.vendor) && std::ranges::all_of(header.plugins, hasSoundNames) &&
           header.fileCount >= 0 && header.fileCount <= kMaxFileCount;
}

} // namespace

void WritePack(const CString& path, const TPackHeader& header, const CString& dataPath)
{
    CFile dataFile(dataPath, CFile::modeRead);
    TWordSum check;
    const std::string data = ReadWordSum(dataFile, check, true);

    CSafeFile pack(path);
    Require(IsSound(header), pack);
    WriteString(pack, Corvu::AfxString(IDS_PACK_TITLE));
    WriteString(pack, header.vendor);
    for (const TPlugin& plugin : header.plugins)
        WriteString(pack, plugin.FormatRecord());
    WriteString(pack, "");
    WriteInt(pack, header.fileCount);
    WriteInt(pack, check.length);
    WriteInt(pack, check.sum);
    pack.Write(data.data(), data.size());
    pack.Commit();
}

TPackHeader ReadPack(const CString& path, const CString& dataPath)
{
    CFile pack(path, CFile::modeRead);
    Require(ReadString(pack) == Corvu::AfxString(IDS_PACK_TITLE), pack);

    TPackHeader header;
    header.vendor = ReadString(pack);
    for (CString record; !(record = ReadString(pack)).IsEmpty();)
        header.plugins.emplace_back().ParseRecord(record);
    header.fileCount = int(ReadInt(pack));
    Require(IsSound(header), pack);

    TWordSum check;
    check.length = ReadInt(pack);
    check.sum = ReadInt(pack);
    const std::string data = ReadWordSum(pack, check, false);

    CFile dataFile(dataPath, CFile::modeWrite | CFile::modeCreate);
    dataFile.Write(data.data(), data.size());
    dataFile.Close();
    return header;
}
