#include "mirel/app/plugins/pack_archive.h"

#include "platform/exception.h"
#include "platform/file.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 1 << 16;
constexpr int kProgramMode = 0755;
constexpr int kDataMode = 0644;
constexpr int kExecuteBits = 0111;

using TArchive = std::unique_ptr<archive, int (*)(archive*)>;
using TEntry = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

void Require(bool condition)
{
    if (!condition)
        throw CFileException();
}

void CompressFile(archive* writer, const CString& folder, const CString& name,
                  const TArchiveProgress& progress)
{
    CFile file(folder + name, CFile::modeRead);
    const TEntry entry(archive_entry_new(), archive_entry_free);
    Require(entry != nullptr);
    archive_entry_copy_pathname(entry.get(), name);
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), IsExecutableFile(folder + name) ? kProgramMode : kDataMode);
    archive_entry_set_size(entry.get(), file.GetLength());
    Require(archive_write_header(writer, entry.get()) == ARCHIVE_OK);

    std::vector<char> block(kBlockSize);
    while (const std::size_t size = file.Read(block.data(), block.size()))
        Require(!progress.interrupted && archive_write_data(writer, block.data(), size) == la_ssize_t(size));
}

void UncompressFile(archive* reader, const CString& path, bool executable, const TArchiveProgress& progress)
{
    CFile file(path, CFile::modeWrite | CFile::modeCreate);
    std::vector<char> block(kBlockSize);
    while (const la_ssize_t size = archive_read_data(reader, block.data(), block.size())) {
        Require(size > 0 && !progress.interrupted);
        file.Write(block.data(), std::size_t(size));
    }
    file.Close();

    std::error_code error;
    fs::permissions(path.Str(), fs::perms(executable ? kProgramMode : kDataMode), error);
    Require(!error);
}

} // namespace

void CompressFiles(const CString& folder, const TFileNames& names, const CString& dataPath,
                   TArchiveProgress& progress)
{
    // This form of tar keeps a name's bytes, whatever the locale.
    const TArchive writer(archive_write_new(), archive_write_free);
    Require(writer && archive_write_add_filter_gzip(writer.get()) == ARCHIVE_OK &&
            archive_write_set_format_gnutar(writer.get()) == ARCHIVE_OK &&
            archive_write_open_filename(writer.get(), dataPath) == ARCHIVE_OK);
    for (const CString& name : names) {
        CompressFile(writer.get(), folder, name, progress);
        ++progress.filesDone;
    }
    Require(archive_write_close(writer.get()) == ARCHIVE_OK);
}

TFileNames UncompressFiles(const CString& dataPath, const CString& folder, int fileCount,
                           TArchiveProgress& progress)
{
    const TArchive reader(archive_read_new(), archive_read_free);
    Require(reader && archive_read_support_filter_gzip(reader.get()) == ARCHIVE_OK &&
            archive_read_support_format_tar(reader.get()) == ARCHIVE_OK &&
            archive_read_open_filename(reader.get(), dataPath, kBlockSize) == ARCHIVE_OK &&
            archive_filter_code(reader.get(), 0) == ARCHIVE_FILTER_GZIP);

    TFileNames names;
    archive_entry* entry = nullptr;
    while (int(names.size()) < fileCount) {
        Require(archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK);
        const CString name = archive_entry_pathname(entry);
        Require(archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry) &&
                IsPlainName(name) && std::ranges::count(names, name) == 0);
        UncompressFile(reader.get(), folder + name, archive_entry_perm(entry) & kExecuteBits, progress);
        names.push_back(name);
        ++progress.filesDone;
    }
    Require(archive_read_next_header(reader.get(), &entry) == ARCHIVE_EOF);
    return names;
}
