#include "mirel/model/workspace_files.h"

#include "platform/archive.h"
#include "platform/safe_file.h"

void LoadModelFile(const char* path, TSerializer serialize)
{
    CFile file(path, CFile::modeRead);
    CArchive archive(file, CArchive::load);
    serialize(archive);
}

void SaveModelFile(const char* path, TSerializer serialize)
{
    CSafeFile file(path);
    CArchive archive(file, CArchive::store);
    serialize(archive);
    archive.Flush();
    file.Commit();
}
